#pragma once

#include "engine/scene/ObjectId.h"

namespace engine {

// Base of everything a handle can name: game objects and their components. Construction takes a slot in
// the object table; destruction frees it, after which every handle to the object reads as gone.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    ObjectId id() const { return id_; }

    // The live object an id names, or null once it has been destroyed. Main thread only.
    static Object* resolve(ObjectId id);

private:
    ObjectId id_;
};

} // namespace engine
