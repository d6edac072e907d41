/*
 * Holds the registered class tables and answers questions about them by name, C++ type or member.
 * Tables add their ClassInfo during static initialisation; the first lookup links each class to
 * its base, and searches for fields, methods and statics then walk that chain from derived to
 * base. Method calls with JSON arguments go through MethodInfo::bind, which decodes them into a
 * BoundCall or explains what was wrong. The registry also installs classOfComponent, through which
 * the scene learns the class and the type ids of a component.
 */
#include "engine/reflect/ClassRegistry.h"

#include "engine/core/JsonText.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

#include <algorithm>
#include <cstdlib>
#include <cxxabi.h>

namespace engine {

namespace {

// "an integer", "a reference": a codec's kind as a sentence names it.
std::string withArticle(std::string_view kind) {
    const bool vowel =
        !kind.empty() && std::string_view("aeiou").find(kind.front()) != std::string_view::npos;
    return (vowel ? "an " : "a ") + std::string(kind);
}

// What an argument must be: the codec's own words where it says what it expected, else its kind and why.
std::string expectation(const char* kind, const std::string& codecError) {
    // A codec error "expected a number" becomes "a number", to follow "must be"; other errors are
    // put in brackets after the kind.
    constexpr std::string_view kExpected = "expected ";
    if (codecError.starts_with(kExpected)) return codecError.substr(kExpected.size());
    return withArticle(kind) + " (" + codecError + ")";
}

std::string shown(const Json& value) {
    return value.is_null() ? "none" : JsonText::brief(value);
}

// Literal arguments written in code name no object.
class NoReferences final : public RefResolver {
public:
    GameObject* object(const Json&, std::string& error) override {
        error = "a call made in code cannot name an object by data";
        return nullptr;
    }
    std::shared_ptr<const Prefab> prefab(const std::string&, std::string& error) override {
        error = "a call made in code cannot name a prefab by data";
        return nullptr;
    }
};

std::string readableName(std::type_index type) {
    int status = 0;
    // __cxa_demangle returns a malloc'ed buffer, hence std::free as the deleter. If it fails, the
    // mangled name is used.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

} // namespace

// Kinds "integer", "string" and "reference" give "an integer, a string and a reference".
std::string MethodInfo::describeArguments() const {
    if (argumentKinds.empty()) return "no argument";
    std::string out;
    for (std::size_t i = 0; i < argumentKinds.size(); ++i) {
        if (i > 0) out += i + 1 == argumentKinds.size() ? " and " : ", ";
        out += withArticle(argumentKinds[i]);
    }
    return out;
}

// Decodes `arguments` without running anything: `out` is to be used only when this returns true,
// and otherwise `error` holds a full sentence. The accepted form depends on the number of
// parameters: null or an empty array for none, the bare value or an array of one for a single
// parameter, and an array of exactly that length for more.
bool MethodInfo::bind(const Json& arguments, RefResolver& refs, BoundCall& out, std::string& error) const {
    std::size_t badArgument = 0;
    std::string why;
    if (arity() == 0) {
        if (!arguments.is_null() && arguments != Json::array()) {
            error = "method " + qualifiedName() + " takes no argument";
            return false;
        }
        out = withoutArguments;
        return true;
    }
    if (arity() == 1) {
        // The whole value is tried first, so a parameter that is itself an array receives it
        // intact. For an integer parameter, [5] fails here and is then unwrapped to 5.
        if (decode({&arguments}, refs, out, badArgument, why)) return true;
        std::string elementWhy;
        if (arguments.is_array() && arguments.size() == 1 &&
            decode({&arguments[0]}, refs, out, badArgument, elementWhy))
            return true;
        // An array of one was meant as the argument itself, unless the argument is an array.
        if (arguments.is_array() && arguments.size() == 1 &&
            std::string_view(argumentKinds[0]) != FieldCodec<std::vector<int>>::kind)
            why = elementWhy;
        error = "the argument of " + qualifiedName() + " must be " + expectation(argumentKinds[0], why) +
                ", got " + shown(arguments);
        return false;
    }
    if (!arguments.is_array() || arguments.size() != arity()) {
        error = qualifiedName() + " takes " + std::to_string(arity()) + " arguments (" + describeArguments() +
                "), got " + shown(arguments);
        return false;
    }
    // Pointers into `arguments`, which stays unchanged while they are decoded.
    std::vector<const Json*> values;
    for (const Json& value : arguments)
        values.push_back(&value);
    if (decode(values, refs, out, badArgument, why)) return true;
    // badArgument counts from zero, while the message counts from one.
    error = "argument " + std::to_string(badArgument + 1) + " of " + qualifiedName() + " must be " +
            expectation(argumentKinds[badArgument], why) + ", got " + shown(arguments[badArgument]);
    return false;
}

// The target is touched only once all arguments have decoded, so a bad argument never leaves a
// call half made.
bool MethodInfo::call(Component& target, const Json& arguments, RefResolver& refs, std::string& error) const {
    BoundCall bound;
    if (!bind(arguments, refs, bound, error)) return false;
    bound(target);
    return true;
}

void MethodInfo::call(Component& target, const Json& arguments) const {
    NoReferences noReferences;
    std::string error;
    const bool called = call(target, arguments, noReferences, error);
    HH_ASSERT(called, error);
    if (!called) Log::error(error);
}

// Searches the class itself before its bases, so a derived field hides a base field of the same
// name. Bases are visible only once the registry has linked them.
const FieldInfo* ClassInfo::findField(std::string_view fieldName) const {
    for (const ClassInfo* c = this; c; c = c->base)
        for (const FieldInfo& field : c->fields)
            if (field.name == fieldName) return &field;
    return nullptr;
}

const MethodInfo* ClassInfo::findMethod(std::string_view methodName) const {
    const std::uint64_t hash = hashName(methodName);
    // The hash rules out most methods with one integer comparison; the name is still compared
    // because two names can share a hash.
    for (const ClassInfo* c = this; c; c = c->base)
        for (const MethodInfo& method : c->methods)
            if (method.nameHash == hash && method.name == methodName) return &method;
    return nullptr;
}

const MethodInfo* ClassInfo::findMethod(const MemberKey& member) const {
    for (const ClassInfo* c = this; c; c = c->base)
        for (const MethodInfo& method : c->methods)
            if (method.member == member) return &method;
    return nullptr;
}

const StaticFieldInfo* ClassInfo::findStatic(std::string_view fieldName) const {
    for (const ClassInfo* c = this; c; c = c->base)
        for (const StaticFieldInfo& field : c->statics)
            if (field.name == fieldName) return &field;
    return nullptr;
}

// Covers this class's own statics and not those of its bases. resetAllStatics visits each
// registered class, so inherited ones are reset through the class that declares them.
void ClassInfo::resetStatics() const {
    for (const StaticFieldInfo& field : statics) field.reset();
}

// True when the component's class is this one or derives from it; a component without class info
// matches nothing.
bool ClassInfo::describes(const Component& component) const {
    for (const ClassInfo* c = component.classInfo(); c; c = c->base)
        if (c == this) return true;
    return false;
}

// The first match in the object's component order, derived classes included, or null.
Component* ClassInfo::componentOf(const GameObject& object) const {
    for (const auto& component : object.components())
        if (describes(*component)) return component.get();
    return nullptr;
}

// Null for a class without a factory. The object takes over the new component and is told its
// class, so the class need not be worked out from the instance.
Component* ClassInfo::addTo(GameObject& object) const {
    if (!factory) return nullptr;
    return &object.addComponent(factory(), this);
}

namespace {

// Counts the class itself: 1 for a class without a base, 2 for one directly derived from it.
std::size_t depthOf(const ClassInfo& info) {
    std::size_t depth = 0;
    for (const ClassInfo* c = &info; c; c = c->base) ++depth;
    return depth;
}

// The registered class a code-only component takes its type ids from: the most derived one it is an
// instance of.
const ClassInfo* nearestRegisteredBase(const Component& component) {
    const ClassInfo* nearest = nullptr;
    // all() links the bases first, which depthOf relies on. Between equally deep matches the one
    // registered first stays.
    for (const ClassInfo* info : ClassRegistry::instance().all())
        if (info->isInstance && info->isInstance(component) && (!nearest || depthOf(*info) > depthOf(*nearest)))
            nearest = info;
    return nearest;
}

// Type ids follow the class tables, not the C++ classes: a class table that leaves out its registered base
// (inherits<Base>()) would make type tests disagree with dynamic_cast. Checked on the first component of
// each class.
bool lineageAgreesWithRtti(const Component& component, const ComponentClass& resolved) {
    const auto& ids = resolved.lineage;
    for (const ClassInfo* info : ClassRegistry::instance().all()) {
        const bool listed = std::find(ids.begin(), ids.end(), info->typeId) != ids.end();
        // Classes without an isInstance test cannot be compared and are passed over.
        if (info->isInstance && info->isInstance(component) != listed) return false;
    }
    return true;
}

bool firstOfItsClass(std::uint32_t typeId) {
    static std::vector<bool> seen;
    // Indexed directly by type id; ids start at 1, so slot 0 stays unused.
    if (typeId >= seen.size()) seen.resize(typeId + 1);
    if (seen[typeId]) return false;
    seen[typeId] = true;
    return true;
}

// Installed as the scene's resolver: the class a component is attached as, and the type ids of its lineage.
ComponentClass classOfComponent(const Component& component, const ClassInfo* declared) {
    // A declared class wins. Without one, the ids come from the nearest registered base, but the
    // resolved class itself stays null.
    const ClassInfo* kind = declared ? declared : nearestRegisteredBase(component);
    ComponentClass resolved{declared, {}};
    if (!kind) return resolved;
    ClassRegistry::instance().all(); // links the bases, should this be the first question asked
    HH_ASSERT(depthOf(*kind) <= Component::kLineageDepth,
              "registered classes derive at most four deep (Component::kLineageDepth)");
    std::size_t depth = 0;
    // Most derived class first. The loop also stops at kLineageDepth, so a longer chain is cut off
    // instead of written past the end.
    for (const ClassInfo* c = kind; c && depth < Component::kLineageDepth; c = c->base)
        resolved.lineage[depth++] = c->typeId;
    if (firstOfItsClass(kind->typeId))
        HH_ASSERT(lineageAgreesWithRtti(component, resolved), "a registered class derives from a registered class "
                                                              "its table does not name with inherits<Base>()");
    return resolved;
}

} // namespace

// Function-local statics are built on first use, so a table can register itself however early its
// static initialiser runs. The resolver is installed once, along with the first use.
ClassRegistry& ClassRegistry::instance() {
    static ClassRegistry registry;
    static const bool answersForTheScene = (setComponentClassResolver(&classOfComponent), true);
    (void)answersForTheScene;
    return registry;
}

void ClassRegistry::add(std::unique_ptr<ClassInfo> info) {
    // No look-up through find() here: that links bases, and tables are still running.
    const bool taken = std::any_of(classes_.begin(), classes_.end(),
                                   [&](const auto& other) { return other->name == info->name; });
    HH_ASSERT(!taken, "two classes registered under the name " + info->name);
    // Ids follow registration order from 1, leaving 0 for no class. As that order is the linker's
    // choice, an id may differ between builds.
    info->typeId = std::uint32_t(classes_.size() + 1);
    // view_ holds the same classes in the same order as plain pointers; it must be filled before
    // `info` is moved from.
    view_.push_back(info.get());
    classes_.push_back(std::move(info));
}

const ClassInfo* ClassRegistry::find(std::string_view name) const {
    linkBases();
    for (const auto& info : classes_)
        if (info->name == name) return info.get();
    return nullptr;
}

const ClassInfo* ClassRegistry::find(std::type_index type) const {
    linkBases();
    return findUnlinked(type);
}

const std::vector<const ClassInfo*>& ClassRegistry::all() const {
    linkBases();
    return view_;
}

void ClassRegistry::resetAllStatics() const {
    for (const auto& info : classes_) info->resetStatics();
}

// The lookup that linking itself uses: going through find would call linkBases again from inside
// link. It returns a mutable class so that link can complete it.
ClassInfo* ClassRegistry::findUnlinked(std::type_index type) const {
    for (const auto& info : classes_)
        if (info->type == type) return info.get();
    return nullptr;
}

// Tables run in static initialisation, in an order the linker picks: a base is looked up only once the
// registry is asked for a class, by which time every table has run.
void ClassRegistry::linkBases() const {
    // linked_ counts the classes already done, so later questions skip the work, and classes added
    // since are picked up by the next one.
    for (; linked_ < classes_.size(); ++linked_)
        link(*classes_[linked_]);
}

void ClassRegistry::link(ClassInfo& info) const {
    // void stands for no base. A base that is already set means the class was linked earlier
    // through one of its derived classes.
    if (info.baseType == typeid(void) || info.base) return;
    ClassInfo* base = findUnlinked(info.baseType);
    HH_ASSERT(base, "class " + info.name + " inherits " + readableName(info.baseType) +
                        ", which is not registered");
    if (!base) return;
    // The base is completed first, so that its execution order is final before it is passed on. If
    // A has order 50 and B and C have 0, with C deriving from B and B from A, linking C gives B 50
    // and then C 50.
    link(*base);
    info.base = base;
    // Zero counts as not set, so a derived class cannot choose 0 over a base with another order.
    if (info.executionOrder == 0) info.executionOrder = base->executionOrder;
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

// Returns an empty string when the need is met, otherwise the reason for a message. It checks in
// turn that the element exists, that it refers to an object and that this object has the needed
// component. Index 2 in an array of two gives "element 2 is missing: the array has 2 elements".
std::string unmetNeed(const Component& component, const FieldInfo& field, const IndexedNeed& need,
                      std::size_t index) {
    const std::string element = "element " + std::to_string(index);
    const std::size_t count = field.elementCount(component);
    if (index >= count)
        return element + " is missing: the array has " + std::to_string(count) + " element" +
               (count == 1 ? "" : "s");
    const GameObject* object = field.elementObject ? field.elementObject(component, index) : nullptr;
    if (field.elementObject && !object) return element + " is missing: it refers to no object";
    // Elements that are not object references, and needs that name no component, are met by being
    // there.
    if (need.component == typeid(void) || !object) return {};
    const ClassInfo* needed = ClassRegistry::instance().find(need.component);
    HH_ASSERT(needed, "field " + field.name + " needs a component class that is not registered");
    // A component of a class derived from the needed one also counts, as componentOf accepts it.
    if (!needed || needed->componentOf(*object)) return {};
    return element + " (" + object->path() + ") has no " + needed->name + " component";
}

} // namespace engine
