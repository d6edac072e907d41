#pragma once

#include "engine/reflect/FieldCodec.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Component.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace engine {

// A field of a component, by its name in scene data and on the console.
struct FieldInfo {
    std::string name;
    const char* kind; // "integer", "reference", ... for messages
    std::function<bool(Component&, const Json&, RefResolver&, std::string&)> read;
    std::function<Json(const Component&)> write;
};

enum class ArgKind { None, Int, Float, String, Bool };

// A method callable by name: from a scheduled call, a button binding or the console.
struct MethodInfo {
    std::string name;
    ArgKind arg = ArgKind::None;
    std::function<void(Component&, const Json&)> call; // the argument is already of the right kind
};

// A class-wide (static) field: shared by every instance, kept across scene loads.
struct StaticFieldInfo {
    std::string name;
    const char* kind;
    std::function<bool(const Json&, RefResolver&, std::string&)> read;
    std::function<Json()> write;
    std::function<void()> reset;
};

class ClassInfo {
public:
    std::string name;
    std::type_index type = typeid(void);
    int executionOrder = 0;
    bool isBehaviour = false;
    const ClassInfo* base = nullptr;
    std::function<std::unique_ptr<Component>()> factory;
    std::vector<FieldInfo> fields;
    std::vector<MethodInfo> methods;
    std::vector<StaticFieldInfo> statics;
    // The class's place in registration order, from 1: components carry the ids of their class and its
    // bases, so type tests and the scenes' per-class look-ups need no RTTI.
    std::uint32_t typeId = 0;
    // Whether a component is of this class or derives from it (placing code-only subclasses; checks).
    bool (*isInstance)(const Component&) = nullptr;

    // Own entries first, then the base class's.
    const FieldInfo* findField(std::string_view fieldName) const;
    const MethodInfo* findMethod(std::string_view methodName) const;
    const StaticFieldInfo* findStatic(std::string_view fieldName) const;
    void resetStatics() const;
};

// Every registered component and behaviour class, by name and by C++ type.
class ClassRegistry {
public:
    static ClassRegistry& instance();

    void add(std::unique_ptr<ClassInfo> info);
    const ClassInfo* find(std::string_view name) const;
    const ClassInfo* find(std::type_index type) const;
    std::vector<const ClassInfo*> all() const;
    // Sets every class-wide field of every class back to zero, as at program start (tests between cases).
    void resetAllStatics() const;

private:
    std::vector<std::unique_ptr<ClassInfo>> classes_;
};

// Converts a data value to the argument kind of a method: false if it is not of that kind.
bool coerceArgument(ArgKind kind, const Json& value, Json& out);
const char* argKindName(ArgKind kind);

// The registration table of one class, written once per class in its source file:
//
//     static const engine::ClassTable<Door> doorTable("Door", [](auto& t) {
//         t.field("openAngle", &Door::openAngle);
//         t.method("Open", &Door::Open);
//         t.classField("doorsOpened", &Door::doorsOpened);
//     });
template <class T> class ClassTable {
public:
    template <class Setup> ClassTable(const char* name, Setup setup) {
        auto info = std::make_unique<ClassInfo>();
        info->name = name;
        info->type = typeid(T);
        info->isBehaviour = std::is_base_of_v<Behaviour, T>;
        info->isInstance = [](const Component& c) { return dynamic_cast<const T*>(&c) != nullptr; };
        if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>)
            info->factory = [] { return std::unique_ptr<Component>(std::make_unique<T>()); };
        info_ = info.get();
        setup(*this);
        ClassRegistry::instance().add(std::move(info));
    }

    ClassTable& order(int executionOrder) {
        info_->executionOrder = executionOrder;
        return *this;
    }
    template <class Base> ClassTable& inherits() {
        info_->base = ClassRegistry::instance().find(typeid(Base));
        HH_ASSERT(info_->base, "a base class must be registered before the classes that derive from it");
        if (info_->base && info_->executionOrder == 0) info_->executionOrder = info_->base->executionOrder;
        return *this;
    }

    template <class C, class M> ClassTable& field(const char* name, M C::*member) {
        info_->fields.push_back({name, FieldCodec<M>::kind,
                                 [member](Component& c, const Json& v, RefResolver& r, std::string& e) {
                                     return FieldCodec<M>::read(static_cast<T&>(c).*member, v, r, e);
                                 },
                                 [member](const Component& c) {
                                     return FieldCodec<M>::write(static_cast<const T&>(c).*member);
                                 }});
        return *this;
    }

    // A field reached through a getter and a setter, for components that must react to a change.
    template <class V, class C, class R>
    ClassTable& property(const char* name, R (C::*getter)() const, void (C::*setter)(V)) {
        using Value = std::decay_t<V>;
        info_->fields.push_back({name, FieldCodec<Value>::kind,
                                 [setter](Component& c, const Json& v, RefResolver& r, std::string& e) {
                                     Value value{};
                                     if (!FieldCodec<Value>::read(value, v, r, e)) return false;
                                     (static_cast<T&>(c).*setter)(value);
                                     return true;
                                 },
                                 [getter](const Component& c) {
                                     return FieldCodec<Value>::write((static_cast<const T&>(c).*getter)());
                                 }});
        return *this;
    }

    template <class M> ClassTable& classField(const char* name, M* member) {
        info_->statics.push_back({name, FieldCodec<M>::kind,
                                  [member](const Json& v, RefResolver& r, std::string& e) {
                                      return FieldCodec<M>::read(*member, v, r, e);
                                  },
                                  [member] { return FieldCodec<M>::write(*member); },
                                  [member] { *member = M{}; }});
        return *this;
    }

    template <class C> ClassTable& method(const char* name, void (C::*fn)()) {
        return add(name, ArgKind::None, [fn](Component& c, const Json&) { (static_cast<T&>(c).*fn)(); });
    }
    template <class C> ClassTable& method(const char* name, void (C::*fn)(int)) {
        return add(name, ArgKind::Int, [fn](Component& c, const Json& v) { (static_cast<T&>(c).*fn)(v.get<int>()); });
    }
    template <class C> ClassTable& method(const char* name, void (C::*fn)(float)) {
        return add(name, ArgKind::Float,
                   [fn](Component& c, const Json& v) { (static_cast<T&>(c).*fn)(v.get<float>()); });
    }
    template <class C> ClassTable& method(const char* name, void (C::*fn)(bool)) {
        return add(name, ArgKind::Bool, [fn](Component& c, const Json& v) { (static_cast<T&>(c).*fn)(v.get<bool>()); });
    }
    template <class C> ClassTable& method(const char* name, void (C::*fn)(const std::string&)) {
        return add(name, ArgKind::String,
                   [fn](Component& c, const Json& v) { (static_cast<T&>(c).*fn)(v.get<std::string>()); });
    }
    template <class C> ClassTable& method(const char* name, void (C::*fn)(std::string)) {
        return add(name, ArgKind::String,
                   [fn](Component& c, const Json& v) { (static_cast<T&>(c).*fn)(v.get<std::string>()); });
    }

private:
    ClassTable& add(const char* name, ArgKind arg, std::function<void(Component&, const Json&)> call) {
        info_->methods.push_back({name, arg, std::move(call)});
        return *this;
    }

    ClassInfo* info_;
};

} // namespace engine
