#pragma once

#include "engine/reflect/FieldCodec.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"

#include <string>

namespace engine {

// One on-click listener of a button, as scene data writes it:
//     {"target": <object id>, "method": "Menu_S.OnclickMenuItem", "argument": 2}
// The method is a registered method of a component class, called on the target object's component of that
// class; "argument" is left out for a method without one. "GameObject.SetActive" (with true or false) shows
// or hides the target object itself, for buttons that only open or close a panel.
struct ButtonBinding {
    Handle<GameObject> target;
    std::string method; // "Class.Method"
    Json argument;      // already of the method's argument kind; null when it takes none

    // Calls the method; false with `error` saying why not (the target is gone, has no component of the
    // class, or the class or method is unknown).
    bool invoke(std::string& error) const;
    // Checks that `method` names a registered method and that `value` suits its argument; on success
    // `argumentOut` holds the argument converted to the method's kind.
    static bool check(const std::string& method, const Json& value, Json& argumentOut, std::string& error);
    // Checks that the target carries a component of the method's class.
    bool checkTarget(std::string& error) const;
};

template <> struct FieldCodec<ButtonBinding> {
    static constexpr const char* kind = "button binding";
    static bool read(ButtonBinding& out, const Json& v, RefResolver& resolver, std::string& error);
    static Json write(const ButtonBinding& v);
};

} // namespace engine
