#pragma once

#include "engine/reflect/ClassRegistry.h"
#include "engine/scene/GameObject.h"

#include <string_view>
#include <vector>

namespace game {

// Another subsystem's behaviour class reached through the class registry by its registered name, the way
// scene data and the console reach it. The set-up code that uses it runs in scenes that may lack that
// class's instance (a chapter scene under construction, a test scene): every operation on an absent class,
// field or instance does nothing, as the game expects of an operation that finds nothing to act on.
class ClassLink {
public:
    explicit ClassLink(std::string_view className);

    // A class-wide field; false when there is no such field or the value does not suit it.
    bool setClassField(std::string_view field, const engine::Json& value) const;
    engine::Json classField(std::string_view field) const;
    // A method without argument, called on the scene's single instance of the class.
    void call(std::string_view method) const;
    // The scene objects of a reference field of the scene's single instance: one entry per element of an
    // array field (null where an element is empty), one for a single reference.
    std::vector<engine::GameObject*> objects(std::string_view field) const;
    engine::GameObject* element(std::string_view field, std::size_t index) const;

private:
    engine::Component* instance() const;

    const engine::ClassInfo* info_;
};

} // namespace game
