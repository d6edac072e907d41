#pragma once

#include "engine/reflect/FieldCodec.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"

#include <functional>
#include <string>

namespace engine {

class ClassInfo;

// One on-click listener of a button, as scene data writes it:
//     {"target": <object id>, "method": "Menu_S.OnclickMenuItem", "argument": 2}
// The method is a registered method of a component class, called on the target object's component of that
// class; "argument" is left out for a method without one and is an array for a method of several.
// "GameObject.SetActive" (with true or false) shows or hides the target object itself, for buttons that
// only open or close a panel. A binding finds its method and decodes its argument when it is made, so a
// click only calls.
class ButtonBinding {
public:
    ButtonBinding() = default;
    // A binding made in code. Its argument names no object; one that cannot be resolved reports why each
    // time it is invoked.
    ButtonBinding(Handle<GameObject> target, std::string method, Json argument = nullptr);

    // Calls the method; false with `error` saying why not (the target is gone, has no component of the
    // class, or the binding could not be resolved).
    bool invoke(std::string& error) const;

    const Handle<GameObject>& target() const { return target_; }
    const std::string& method() const { return method_; }
    const Json& argument() const { return argument_; }

private:
    friend struct FieldCodec<ButtonBinding>;

    // Finds the method and decodes the argument, whose references `refs` resolves.
    bool resolve(RefResolver& refs, std::string& error);
    // Checks that the target carries a component of the method's class.
    bool checkTarget(std::string& error) const;

    Handle<GameObject> target_;
    std::string method_;               // "Class.Method"
    Json argument_;                    // as written; null when the method takes none
    const ClassInfo* class_ = nullptr; // null for the object's own SetActive
    std::function<void(Component&)> call_;
    bool activate_ = false;
    std::string unresolved_ = "it names no method"; // empty once resolved
};

template <> struct FieldCodec<ButtonBinding> {
    static constexpr const char* kind = "button binding";
    static bool read(ButtonBinding& out, const Json& v, RefResolver& resolver, std::string& error);
    static Json write(const ButtonBinding& v);
};

} // namespace engine
