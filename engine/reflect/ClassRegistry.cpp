#include "engine/reflect/ClassRegistry.h"

#include "engine/scene/Transform.h"

#include <algorithm>
#include <cmath>

namespace engine {

const FieldInfo* ClassInfo::findField(std::string_view fieldName) const {
    for (const ClassInfo* c = this; c; c = c->base)
        for (const FieldInfo& field : c->fields)
            if (field.name == fieldName) return &field;
    return nullptr;
}

const MethodInfo* ClassInfo::findMethod(std::string_view methodName) const {
    for (const ClassInfo* c = this; c; c = c->base)
        for (const MethodInfo& method : c->methods)
            if (method.name == methodName) return &method;
    return nullptr;
}

const StaticFieldInfo* ClassInfo::findStatic(std::string_view fieldName) const {
    for (const ClassInfo* c = this; c; c = c->base)
        for (const StaticFieldInfo& field : c->statics)
            if (field.name == fieldName) return &field;
    return nullptr;
}

void ClassInfo::resetStatics() const {
    for (const StaticFieldInfo& field : statics) field.reset();
}

ClassRegistry& ClassRegistry::instance() {
    static ClassRegistry registry;
    return registry;
}

void ClassRegistry::add(std::unique_ptr<ClassInfo> info) {
    HH_ASSERT(!find(info->name), "two classes registered under one name");
    info->typeId = std::uint32_t(classes_.size() + 1);
    classes_.push_back(std::move(info));
}

const ClassInfo* ClassRegistry::find(std::string_view name) const {
    for (const auto& info : classes_)
        if (info->name == name) return info.get();
    return nullptr;
}

const ClassInfo* ClassRegistry::find(std::type_index type) const {
    for (const auto& info : classes_)
        if (info->type == type) return info.get();
    return nullptr;
}

std::vector<const ClassInfo*> ClassRegistry::all() const {
    std::vector<const ClassInfo*> out;
    for (const auto& info : classes_) out.push_back(info.get());
    return out;
}

void ClassRegistry::resetAllStatics() const {
    for (const auto& info : classes_) info->resetStatics();
}

bool coerceArgument(ArgKind kind, const Json& value, Json& out) {
    switch (kind) {
    case ArgKind::None: out = nullptr; return value.is_null();
    case ArgKind::Int:
        if (value.is_number_integer()) out = value;
        else if (value.is_number_float() && std::floor(value.get<double>()) == value.get<double>())
            out = int(value.get<double>());
        else return false;
        return true;
    case ArgKind::Float:
        if (!value.is_number()) return false;
        out = value.get<float>();
        return true;
    case ArgKind::String:
        if (!value.is_string()) return false;
        out = value;
        return true;
    case ArgKind::Bool:
        if (value.is_boolean()) out = value;
        else if (value.is_number_integer() && (value.get<int>() == 0 || value.get<int>() == 1))
            out = value.get<int>() == 1;
        else return false;
        return true;
    }
    return false;
}

const char* argKindName(ArgKind kind) {
    switch (kind) {
    case ArgKind::None: return "no argument";
    case ArgKind::Int: return "an integer";
    case ArgKind::Float: return "a number";
    case ArgKind::String: return "a string";
    case ArgKind::Bool: return "true or false";
    }
    return "?";
}

Json FieldCodec<std::shared_ptr<const Prefab>>::write(const std::shared_ptr<const Prefab>& v) {
    return v ? Json(v->name()) : Json(nullptr);
}

namespace {
const ClassTable<Transform> transformTable("Transform", [](auto& t) {
    t.property("localPosition", &Transform::localPosition, &Transform::setLocalPosition);
    t.property("localEulerAngles", &Transform::localEulerAngles, &Transform::setLocalEulerAngles);
    t.property("localScale", &Transform::localScale, &Transform::setLocalScale);
    t.property("position", &Transform::position, &Transform::setPosition);
    t.property("eulerAngles", &Transform::eulerAngles, &Transform::setEulerAngles);
});
} // namespace

} // namespace engine
