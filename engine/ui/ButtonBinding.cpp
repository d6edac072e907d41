/*
 * Turns a "Class.Method" name and a JSON argument into a call on a target object. Resolving
 * happens once, up front: it finds the class and method and decodes the argument, so that invoking
 * only has to find the component and call it. A binding read from data is refused if it cannot be
 * resolved, while one built in code keeps the error text and reports it when invoked.
 * GameObject.SetActive is a special case, marked by a null class_.
 */
#include "engine/ui/ButtonBinding.h"

#include "engine/core/JsonText.h"
#include "engine/reflect/ClassRegistry.h"

#include <string_view>

namespace engine {
namespace {

// GameObject is matched by name in resolve() before the class registry is asked, and SetActive is
// the one method accepted for it.
constexpr std::string_view kObjectClass = "GameObject";
constexpr std::string_view kSetActive = "SetActive";

// A binding made in code carries a literal argument.
class NoReferences final : public RefResolver {
public:
    GameObject* object(const Json&, std::string& error) override {
        error = "a binding made in code cannot name an object by data";
        return nullptr;
    }
    std::shared_ptr<const Prefab> prefab(const std::string&, std::string& error) override {
        error = "a binding made in code cannot name a prefab by data";
        return nullptr;
    }
};

} // namespace

// A constructor has no error result, so a failed resolve is kept in unresolved_ for invoke() to
// return.
ButtonBinding::ButtonBinding(Handle<GameObject> target, std::string method, Json argument)
    : target_(target), method_(std::move(method)), argument_(std::move(argument)) {
    NoReferences noReferences;
    std::string error;
    if (!resolve(noReferences, error)) unresolved_ = error;
}

bool ButtonBinding::resolve(RefResolver& refs, std::string& error) {
    const std::string_view qualified = method_;
    // The last dot splits the name, so "a.B.Run" gives class "a.B" and method "Run". "Run", ".Run"
    // and "Run." are refused because one half would be missing.
    const auto dot = qualified.rfind('.');
    if (dot == std::string_view::npos || dot == 0 || dot + 1 == qualified.size()) {
        error = "method \"" + method_ + "\" is not written as \"Class.Method\"";
        return false;
    }
    const std::string_view className = qualified.substr(0, dot);
    const std::string_view methodName = qualified.substr(dot + 1);
    if (className == kObjectClass) {
        if (methodName != kSetActive) {
            error = "GameObject has no method \"" + std::string(methodName) + "\" (only SetActive)";
            return false;
        }
        std::string why;
        // The argument is decoded here into activate_, so a wrong type is found before the first
        // click.
        if (!FieldCodec<bool>::read(activate_, argument_, refs, why)) {
            error = "the argument of GameObject.SetActive must be true or false, got " +
                    (argument_.is_null() ? std::string("none") : JsonText::brief(argument_));
            return false;
        }
        // invoke() takes a null class_ to mean SetActive, so it must be reset here in case an
        // earlier resolve had set it.
        class_ = nullptr;
        unresolved_.clear();
        return true;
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
    // class_ is assigned after bind() succeeds, so a failed bind does not pair a new class with an
    // unusable call_.
    if (!method->bind(argument_, refs, call_, error)) return false;
    class_ = info;
    unresolved_.clear();
    return true;
}

// Call this after resolve(), since it reads class_. A target that is gone passes here and is left
// for invoke() to report; a SetActive binding passes too, as it needs no component.
bool ButtonBinding::checkTarget(std::string& error) const {
    const GameObject* object = target_.get();
    if (object && class_ && !class_->componentOf(*object)) {
        error = "object " + object->path() + " has no " + class_->name + " component";
        return false;
    }
    return true;
}

bool ButtonBinding::invoke(std::string& error) const {
    GameObject* object = target_.get();
    if (!object) {
        error = "its target object is gone";
        return false;
    }
    // This test must come before class_ and call_ are used: a failed resolve does not set class_,
    // and going on could mistake the binding for SetActive.
    if (!unresolved_.empty()) {
        error = unresolved_;
        return false;
    }
    if (!class_) {
        object->setActive(activate_);
        return true;
    }
    // The component is looked up on every call because it may have been removed since the binding
    // was checked.
    Component* component = class_->componentOf(*object);
    if (!component) {
        error = "object " + object->path() + " has no " + class_->name + " component";
        return false;
    }
    call_(*component);
    return true;
}

bool FieldCodec<ButtonBinding>::read(ButtonBinding& out, const Json& v, RefResolver& resolver,
                                     std::string& error) {
    if (!v.is_object()) {
        error = "expected {\"target\": <object>, \"method\": \"Class.Method\", \"argument\": <value>}";
        return false;
    }
    // Unknown keys are errors, so a misspelt "argument" is reported and not silently dropped.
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
    // The binding is built in a local and moved to `out` at the very end, so a failed read leaves
    // `out` as it was.
    ButtonBinding binding;
    binding.method_ = method->get<std::string>();
    const auto argument = v.find("argument");
    if (argument != v.end()) binding.argument_ = *argument;
    if (!binding.resolve(resolver, error)) return false;
    if (!FieldCodec<Handle<GameObject>>::read(binding.target_, *target, resolver, error)) {
        error = "\"target\": " + error;
        return false;
    }
    // This check comes last because it needs both the class found by resolve() and the target read
    // just above.
    if (!binding.checkTarget(error)) return false;
    out = std::move(binding);
    return true;
}

Json FieldCodec<ButtonBinding>::write(const ButtonBinding& v) {
    Json out = {{"target", FieldCodec<Handle<GameObject>>::write(v.target())}, {"method", v.method()}};
    // A null argument is left out, which matches read(), where the key is optional.
    if (!v.argument().is_null()) out["argument"] = v.argument();
    return out;
}

} // namespace engine
