#include "engine/ui/ButtonBinding.h"

#include "engine/reflect/ClassRegistry.h"

#include <string_view>

namespace engine {
namespace {

constexpr std::string_view kObjectClass = "GameObject";
constexpr std::string_view kSetActive = "SetActive";

// What a "Class.Method" name leads to: a registered method, or the object's own SetActive.
struct MethodTarget {
    const ClassInfo* classInfo = nullptr;
    const MethodInfo* method = nullptr;

    bool isSetActive() const { return classInfo == nullptr; }
    ArgKind argument() const { return method ? method->arg : ArgKind::Bool; }
};

bool findMethod(std::string_view qualified, MethodTarget& out, std::string& error) {
    const auto dot = qualified.rfind('.');
    if (dot == std::string_view::npos || dot == 0 || dot + 1 == qualified.size()) {
        error = "method \"" + std::string(qualified) + "\" is not written as \"Class.Method\"";
        return false;
    }
    const std::string_view className = qualified.substr(0, dot);
    const std::string_view methodName = qualified.substr(dot + 1);
    if (className == kObjectClass) {
        if (methodName == kSetActive) {
            out = {};
            return true;
        }
        error = "GameObject has no method \"" + std::string(methodName) + "\" (only SetActive)";
        return false;
    }
    const ClassInfo* info = ClassRegistry::instance().find(className);
    if (!info) {
        error = "unknown class \"" + std::string(className) + "\"";
        return false;
    }
    const MethodInfo* method = info->findMethod(methodName);
    if (!method) {
        error = "class " + std::string(className) + " has no method \"" + std::string(methodName) + "\"";
        return false;
    }
    out = {info, method};
    return true;
}

bool convertArgument(const std::string& method, ArgKind kind, const Json& value, Json& out,
                     std::string& error) {
    if (kind == ArgKind::None) {
        if (!value.is_null()) {
            error = "method " + method + " takes no argument";
            return false;
        }
        out = nullptr;
        return true;
    }
    if (!coerceArgument(kind, value, out)) {
        error = "the argument of " + method + " must be " + argKindName(kind) + ", got " +
                (value.is_null() ? std::string("none") : value.dump());
        return false;
    }
    return true;
}

} // namespace

bool ButtonBinding::check(const std::string& method, const Json& value, Json& argumentOut,
                          std::string& error) {
    MethodTarget target;
    if (!findMethod(method, target, error)) return false;
    return convertArgument(method, target.argument(), value, argumentOut, error);
}

bool ButtonBinding::checkTarget(std::string& error) const {
    MethodTarget found;
    if (!findMethod(method, found, error)) return false;
    const GameObject* object = target.get();
    if (object && !found.isSetActive() && !found.classInfo->componentOf(*object)) {
        error = "object " + object->path() + " has no " + found.classInfo->name + " component";
        return false;
    }
    return true;
}

bool ButtonBinding::invoke(std::string& error) const {
    GameObject* object = target.get();
    if (!object) {
        error = "its target object is gone";
        return false;
    }
    MethodTarget found;
    if (!findMethod(method, found, error)) return false;
    Json value;
    if (!convertArgument(method, found.argument(), argument, value, error)) return false;
    if (found.isSetActive()) {
        object->setActive(value.get<bool>());
        return true;
    }
    Component* component = found.classInfo->componentOf(*object);
    if (!component) {
        error = "object " + object->path() + " has no " + found.classInfo->name + " component";
        return false;
    }
    found.method->call(*component, value);
    return true;
}

bool FieldCodec<ButtonBinding>::read(ButtonBinding& out, const Json& v, RefResolver& resolver,
                                     std::string& error) {
    if (!v.is_object()) {
        error = "expected {\"target\": <object>, \"method\": \"Class.Method\", \"argument\": <value>}";
        return false;
    }
    for (const auto& [key, value] : v.items()) {
        if (key != "target" && key != "method" && key != "argument") {
            error = "unknown key \"" + key + "\" (expected target, method, argument)";
            return false;
        }
    }
    const auto method = v.find("method");
    if (method == v.end() || !method->is_string()) {
        error = "\"method\" must be a string \"Class.Method\"";
        return false;
    }
    const auto target = v.find("target");
    if (target == v.end() || target->is_null()) {
        error = "\"target\" is missing: a binding must name the object it calls";
        return false;
    }
    ButtonBinding binding;
    binding.method = method->get<std::string>();
    const auto argument = v.find("argument");
    if (!ButtonBinding::check(binding.method, argument == v.end() ? Json() : *argument, binding.argument,
                              error))
        return false;
    if (!FieldCodec<Handle<GameObject>>::read(binding.target, *target, resolver, error)) {
        error = "\"target\": " + error;
        return false;
    }
    if (!binding.checkTarget(error)) return false;
    out = std::move(binding);
    return true;
}

Json FieldCodec<ButtonBinding>::write(const ButtonBinding& v) {
    Json out = {{"target", FieldCodec<Handle<GameObject>>::write(v.target)}, {"method", v.method}};
    if (!v.argument.is_null()) out["argument"] = v.argument;
    return out;
}

} // namespace engine
