#pragma once

#include "engine/core/Assert.h"
#include "engine/core/MemberKey.h"
#include "engine/reflect/FieldCodec.h"
#include "engine/reflect/NameHash.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Component.h"

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <typeindex>
#include <utility>
#include <vector>

namespace engine {

// Elements of an array field that scene data must fill. Declared with the field, so the scene loader and
// the scene checker read the same list.
struct IndexedNeed {
    std::vector<std::size_t> indices;
    // The component each of those elements' objects must carry; void when any object will do.
    std::type_index component = typeid(void);
    // Empty for a need of every scene, which the loader enforces. Otherwise the one scene (by file name
    // without extension) whose content must fill it: the scene checker holds that scene to it, while the
    // loader lets a test's small scene of the same class leave it out.
    std::string scene;
};

// A field of a component, by its name in scene data and on the console.
struct FieldInfo {
    std::string name;
    const char* kind; // "integer", "reference", ... for messages
    std::function<bool(Component&, const Json&, RefResolver&, std::string&)> read;
    std::function<Json(const Component&)> write;
    // Array fields only: the number of elements, and (for arrays of references) the object an element
    // refers to, null when it is empty.
    std::function<std::size_t(const Component&)> elementCount;
    std::function<GameObject*(const Component&, std::size_t)> elementObject;
    std::vector<IndexedNeed> needs;
    // Reference fields only: the object the field refers to, null when it is empty.
    std::function<GameObject*(const Component&)> object;
    // Whether the player is put at the objects the field refers to (a chapter's start, a cell after a
    // capture): the scene checker walks from them to the places the player must reach.
    bool startsPlayer = false;
};

// Why one needed element of `component`'s array field falls short ("element 3 is missing: ..."); empty when
// it is there and carries what the need asks.
std::string unmetNeed(const Component& component, const FieldInfo& field, const IndexedNeed& need,
                      std::size_t index);

// A call with its arguments already decoded: made once (a button binding, at load) and run at will.
using BoundCall = std::function<void(Component&)>;

// A method callable by name: from a scheduled call, a button binding or the console.
struct MethodInfo {
    std::string owner; // the class whose table registers it
    std::string name;
    std::uint64_t nameHash = 0;
    MemberKey member;
    std::vector<const char*> argumentKinds; // the field-codec kind of each argument
    // One value per argument, in order, into a call; on failure the index of the argument and why.
    std::function<bool(const std::vector<const Json*>&, RefResolver&, BoundCall&, std::size_t&, std::string&)>
        decode;
    // Set for a method without arguments: what a scheduled call runs.
    BoundCall withoutArguments;

    std::size_t arity() const { return argumentKinds.size(); }
    std::string qualifiedName() const { return owner + "." + name; }
    // "no argument", "an integer", "an integer and a number", ...
    std::string describeArguments() const;

    // Decodes the arguments as data writes them (null for none; the value itself, or an array holding it,
    // for one; an array of all of them otherwise) with the field codecs. False with `error` naming the
    // class, the method and the argument.
    bool bind(const Json& arguments, RefResolver& refs, BoundCall& out, std::string& error) const;
    bool call(Component& target, const Json& arguments, RefResolver& refs, std::string& error) const;
    // For code that passes literal arguments, which refer to no object: a mismatch is a programmer error.
    void call(Component& target, const Json& arguments = nullptr) const;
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
    // The per-frame hooks (Behaviour::FrameHook bits) the class itself overrides; all for other classes.
    std::uint8_t frameHooks = Behaviour::kAllFrameHooks;
    // What inherits<Base>() records; the registry links `base` (and the order, when none is set) before
    // it hands the class out, so a table may run before its base's.
    std::type_index baseType = typeid(void);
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
    const MethodInfo* findMethod(const MemberKey& member) const;
    const StaticFieldInfo* findStatic(std::string_view fieldName) const;
    void resetStatics() const;

    // Whether `component` is of this class or of a class derived from it.
    bool describes(const Component& component) const;
    // The first component of this class (or a derived one) on `object`, or null.
    Component* componentOf(const GameObject& object) const;
    // A new instance on `object`, with its hooks run as for any added component; null for an abstract class.
    Component* addTo(GameObject& object) const;
};

// Every registered component and behaviour class, by name and by C++ type.
class ClassRegistry {
public:
    static ClassRegistry& instance();

    void add(std::unique_ptr<ClassInfo> info);
    const ClassInfo* find(std::string_view name) const;
    const ClassInfo* find(std::type_index type) const;
    // In registration order (a class's type id is its place here, from 1), bases linked.
    const std::vector<const ClassInfo*>& all() const;
    // Sets every class-wide field of every class back to zero, as at program start (tests between cases).
    void resetAllStatics() const;

private:
    void linkBases() const;
    void link(ClassInfo& info) const;
    ClassInfo* findUnlinked(std::type_index type) const;

    std::vector<std::unique_ptr<ClassInfo>> classes_;
    std::vector<const ClassInfo*> view_; // classes_ as all() hands them out
    mutable std::size_t linked_ = 0; // classes_[0, linked_) have their base linked
};

// The rest of a field's declaration: which of its elements scene data must fill.
template <class M> class FieldDeclaration {
public:
    FieldDeclaration(ClassInfo& info, std::size_t field) : info_(info), field_(field) {}

    // Elements 0 to count - 1 must each refer to an object.
    FieldDeclaration& needs(std::size_t count) {
        std::vector<std::size_t> indices(count);
        for (std::size_t i = 0; i < count; ++i)
            indices[i] = i;
        return add({std::move(indices), typeid(void), {}});
    }
    // These elements must each refer to an object, which carries `component` unless that is void.
    FieldDeclaration& needsAt(std::initializer_list<std::size_t> indices,
                              std::type_index component = typeid(void)) {
        return add({std::vector<std::size_t>(indices), component, {}});
    }
    // As needs and needsAt, for what only the named scene's content must fill (a chapter's panels, say,
    // of which a test scene builds three).
    FieldDeclaration& needsIn(const char* scene, std::size_t count) {
        needs(count);
        info_.fields[field_].needs.back().scene = scene;
        return *this;
    }
    FieldDeclaration& needsAtIn(const char* scene, std::initializer_list<std::size_t> indices,
                                std::type_index component = typeid(void)) {
        needsAt(indices, component);
        info_.fields[field_].needs.back().scene = scene;
        return *this;
    }

    // The player is put at the objects this field refers to.
    FieldDeclaration& startsPlayer() {
        info_.fields[field_].startsPlayer = true;
        return *this;
    }

private:
    FieldDeclaration& add(IndexedNeed need) {
        static_assert(IsArrayField<M>::value, "only an array field has indexed elements");
        info_.fields[field_].needs.push_back(std::move(need));
        return *this;
    }

    template <class V> struct IsArrayField : std::false_type {};
    template <class E> struct IsArrayField<std::vector<E>> : std::true_type {};

    ClassInfo& info_;
    std::size_t field_;
};

// Whether no class from Behaviour down to T declares the hook. `&T::Update` points to a member of the class
// whose declaration name look-up finds, so its type is `void (Behaviour::*)()` exactly when nothing below
// Behaviour declares one; comparing the pointers' values would not tell, since the result of comparing
// pointers to virtual members is unspecified. An overloaded or inaccessible name fails the test and counts
// as overridden, which costs no more than the pass.
template <class T>
concept InheritsFixedUpdate = std::is_same_v<decltype(&T::FixedUpdate), void (Behaviour::*)()>;
template <class T>
concept InheritsUpdate = std::is_same_v<decltype(&T::Update), void (Behaviour::*)()>;
template <class T>
concept InheritsLateUpdate = std::is_same_v<decltype(&T::LateUpdate), void (Behaviour::*)()>;

template <class T> constexpr std::uint8_t overriddenFrameHooks() {
    return std::uint8_t((InheritsFixedUpdate<T> ? 0 : Behaviour::kFixedUpdate) |
                        (InheritsUpdate<T> ? 0 : Behaviour::kUpdate) |
                        (InheritsLateUpdate<T> ? 0 : Behaviour::kLateUpdate));
}

// The registration table of one class, written once per class in its source file:
//
//     static const engine::ClassTable<Door> doorTable("Door", [](auto& t) {
//         t.field("openAngle", &Door::openAngle);
//         t.field("hinges", &Door::hinges).needs(2);
//         t.method("Open", &Door::Open);
//         t.method("Swing", &Door::Swing); // void Swing(float angle, Handle<GameObject> by)
//         t.classField("doorsOpened", &Door::doorsOpened);
//     });
template <class T> class ClassTable {
public:
    template <class Setup>
    ClassTable(const char* name, Setup setup)
        : ClassTable(ClassRegistry::instance(), name, std::move(setup)) {}

    // Into a registry of its own (tests of the registry itself).
    template <class Setup> ClassTable(ClassRegistry& registry, const char* name, Setup setup) {
        auto info = std::make_unique<ClassInfo>();
        info->name = name;
        info->type = typeid(T);
        info->isBehaviour = std::is_base_of_v<Behaviour, T>;
        if constexpr (std::is_base_of_v<Behaviour, T>) info->frameHooks = overriddenFrameHooks<T>();
        info->isInstance = [](const Component& c) { return dynamic_cast<const T*>(&c) != nullptr; };
        if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>)
            info->factory = [] { return std::unique_ptr<Component>(std::make_unique<T>()); };
        info_ = info.get();
        setup(*this);
        registry.add(std::move(info));
        // A test's registry of its own must not stand in for the program's classes.
        if (&registry == &ClassRegistry::instance()) {
            RegisteredClass<T>::info = info_;
            RegisteredClass<T>::typeId = info_->typeId;
        }
    }

    ClassTable& order(int executionOrder) {
        info_->executionOrder = executionOrder;
        return *this;
    }
    template <class Base> ClassTable& inherits() {
        static_assert(std::is_base_of_v<Base, T>,
                      "inherits<Base>() names a class this one does not derive from");
        info_->baseType = typeid(Base);
        return *this;
    }

    template <class C, class M> FieldDeclaration<M> field(const char* name, M C::*member) {
        FieldInfo info{
            name,
            FieldCodec<M>::kind,
            [member](Component& c, const Json& v, RefResolver& r, std::string& e) {
                return FieldCodec<M>::read(static_cast<T&>(c).*member, v, r, e);
            },
            [member](const Component& c) { return FieldCodec<M>::write(static_cast<const T&>(c).*member); },
            {},
            {},
            {},
            {},
            false};
        describeElements<C, M>(info, member);
        info_->fields.push_back(std::move(info));
        return FieldDeclaration<M>(*info_, info_->fields.size() - 1);
    }

    // A field reached through a getter and a setter, for components that must react to a change.
    template <class V, class C, class R>
    ClassTable& property(const char* name, R (C::*getter)() const, void (C::*setter)(V)) {
        using Value = std::decay_t<V>;
        info_->fields.push_back({name,
                                 FieldCodec<Value>::kind,
                                 [setter](Component& c, const Json& v, RefResolver& r, std::string& e) {
                                     Value value{};
                                     if (!FieldCodec<Value>::read(value, v, r, e)) return false;
                                     (static_cast<T&>(c).*setter)(value);
                                     return true;
                                 },
                                 [getter](const Component& c) {
                                     return FieldCodec<Value>::write((static_cast<const T&>(c).*getter)());
                                 },
                                 {},
                                 {},
                                 {},
                                 {},
                                 false});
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

    // A method of any arguments, each read by the codec of its type, as a field of that type would be.
    template <class C, class R, class... A> ClassTable& method(const char* name, R (C::*fn)(A...)) {
        return addMethod<A...>(name, fn);
    }
    template <class C, class R, class... A> ClassTable& method(const char* name, R (C::*fn)(A...) const) {
        return addMethod<A...>(name, fn);
    }

private:
    template <class... A, class F> ClassTable& addMethod(const char* name, F fn) {
        MethodInfo method;
        method.owner = info_->name;
        method.name = name;
        method.nameHash = hashName(name);
        method.member = MemberKey::of(fn);
        method.argumentKinds = {FieldCodec<std::decay_t<A>>::kind...};
        method.decode = [fn](const std::vector<const Json*>& values, RefResolver& refs, BoundCall& out,
                             std::size_t& badArgument, std::string& error) {
            return decodeCall<std::decay_t<A>...>(fn, values, refs, out, badArgument, error,
                                                  std::index_sequence_for<A...>{});
        };
        if constexpr (sizeof...(A) == 0)
            method.withoutArguments = [fn](Component& c) { (static_cast<T&>(c).*fn)(); };
        info_->methods.push_back(std::move(method));
        return *this;
    }

    template <class... A, class F, std::size_t... I>
    static bool decodeCall(F fn, [[maybe_unused]] const std::vector<const Json*>& values,
                           [[maybe_unused]] RefResolver& refs, BoundCall& out,
                           [[maybe_unused]] std::size_t& badArgument, [[maybe_unused]] std::string& error,
                           std::index_sequence<I...>) {
        std::tuple<A...> arguments;
        const bool read = ((FieldCodec<A>::read(std::get<I>(arguments), *values[I], refs, error) ||
                            (badArgument = I, false)) &&
                           ...);
        if (!read) return false;
        out = [fn, arguments = std::move(arguments)](Component& c) {
            std::apply([&](const auto&... argument) { (static_cast<T&>(c).*fn)(argument...); }, arguments);
        };
        return true;
    }

    template <class C, class M> static void describeElements(FieldInfo& info, M C::*member) {
        if constexpr (IsHandle<M>::value)
            info.object = [member](const Component& c) -> GameObject* {
                auto* target = (static_cast<const T&>(c).*member).get();
                if constexpr (std::is_same_v<M, Handle<GameObject>>)
                    return target;
                else
                    return target ? &target->gameObject() : nullptr;
            };
        if constexpr (IsVector<M>::value) {
            info.elementCount = [member](const Component& c) {
                return (static_cast<const T&>(c).*member).size();
            };
            using Element = typename M::value_type;
            if constexpr (IsHandle<Element>::value)
                info.elementObject = [member](const Component& c, std::size_t i) -> GameObject* {
                    auto* target = (static_cast<const T&>(c).*member)[i].get();
                    if constexpr (std::is_same_v<Element, Handle<GameObject>>)
                        return target;
                    else
                        return target ? &target->gameObject() : nullptr;
                };
        }
    }

    template <class V> struct IsVector : std::false_type {};
    template <class E> struct IsVector<std::vector<E>> : std::true_type {};
    template <class V> struct IsHandle : std::false_type {};
    template <class E> struct IsHandle<Handle<E>> : std::true_type {};

    ClassInfo* info_;
};

} // namespace engine
