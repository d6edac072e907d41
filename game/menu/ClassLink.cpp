/*
 * Reaches a class's static fields, methods and object references by name. The class description is
 * looked up once, in the constructor, while the scene instance is searched for on each use; static
 * fields need only the description, the other operations need both. References are read by writing
 * the field out as Json paths and resolving those paths back to objects.
 */
#include "menu/ClassLink.h"

#include "engine/world/Engine.h"

#include <string>

namespace game {
namespace {

// Class-wide numbers and flags hold no references; a value that tries to name one is refused.
class NoReferences final : public engine::RefResolver {
public:
    engine::GameObject* object(const engine::Json&, std::string& error) override {
        error = "a class-wide field set from code takes no object reference";
        return nullptr;
    }
    std::shared_ptr<const engine::Prefab> prefab(const std::string&, std::string& error) override {
        error = "a class-wide field set from code takes no template";
        return nullptr;
    }
};

// Reference fields write themselves as object paths, which find inactive objects too.
engine::GameObject* objectAt(const engine::Json& path) {
    if (!path.is_string()) return nullptr;
    return engine::Engine::current().scenes().findByPath(path.get<std::string>());
}

} // namespace

// No method repeats this lookup, so the class has to be registered before the link is constructed.
ClassLink::ClassLink(std::string_view className) : info_(engine::ClassRegistry::instance().find(className)) {}

bool ClassLink::setClassField(std::string_view field, const engine::Json& value) const {
    const engine::StaticFieldInfo* target = info_ ? info_->findStatic(field) : nullptr;
    if (!target) return false;
    NoReferences resolver;
    std::string error;
    // The resolver turns down object and template references, and the error text is dropped: the
    // caller learns only whether the read succeeded.
    return target->read(value, resolver, error);
}

engine::Json ClassLink::classField(std::string_view field) const {
    const engine::StaticFieldInfo* source = info_ ? info_->findStatic(field) : nullptr;
    return source ? source->write() : engine::Json();
}

void ClassLink::call(std::string_view method) const {
    const engine::MethodInfo* target = info_ ? info_->findMethod(method) : nullptr;
    engine::Component* receiver = instance();
    if (target && receiver && target->withoutArguments) target->withoutArguments(*receiver);
}

std::vector<engine::GameObject*> ClassLink::objects(std::string_view field) const {
    const engine::FieldInfo* source = info_ ? info_->findField(field) : nullptr;
    engine::Component* owner = instance();
    if (!source || !owner) return {};
    engine::Json value = source->write(*owner);
    // A single empty reference therefore gives a list holding one null, whereas an unknown field
    // or absent instance gives an empty list.
    if (!value.is_array()) return {objectAt(value)};
    std::vector<engine::GameObject*> found;
    for (const engine::Json& path : value)
        found.push_back(objectAt(path));
    return found;
}

engine::GameObject* ClassLink::element(std::string_view field, std::size_t index) const {
    // Resolves the whole field on every call; code that needs several elements does less work by
    // calling objects once and indexing the result.
    std::vector<engine::GameObject*> all = objects(field);
    return index < all.size() ? all[index] : nullptr;
}

// The result is not kept, so a link that outlives a scene change finds the instance of the scene
// now loaded instead of holding a stale pointer.
engine::Component* ClassLink::instance() const {
    return info_ ? engine::Engine::current().scenes().findObjectOfClass(*info_) : nullptr;
}

} // namespace game
