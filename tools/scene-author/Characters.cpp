/*
 * Places characters by replaying prefab JSON onto new scene objects. The cache parses a prefab's
 * file the first time it is asked for; copyInto then walks that tree recursively, and character()
 * overrides the root's placement and animation start. The cached JSON is only read, so one prefab
 * can be placed many times.
 */
#include "Characters.h"

#include <fstream>
#include <stdexcept>

namespace scene_author {

CharacterPrefabs::CharacterPrefabs(std::filesystem::path sceneFolder) : folder_(std::move(sceneFolder)) {}

const Json& CharacterPrefabs::object(const std::string& prefab) {
    auto found = loaded_.find(prefab);
    if (found != loaded_.end()) return found->second;
    const std::filesystem::path file = folder_ / "prefabs" / (prefab + ".json");
    std::ifstream in(file);
    if (!in) throw std::runtime_error("cannot read the character prefab " + file.string());
    Json parsed = Json::parse(in, nullptr, false);
    // Parsing without exceptions turns malformed text into a discarded value, so bad syntax and a
    // missing key share this error. Nothing is cached on failure.
    if (parsed.is_discarded() || !parsed.contains("object"))
        throw std::runtime_error(file.string() + ": not a prefab (no \"object\")");
    // A std::map never moves its elements, so references returned earlier survive later loads.
    return loaded_.emplace(prefab, std::move(parsed["object"])).first->second;
}

std::string hunterPrefab(int variant) {
    return "Hunter" + std::to_string(variant);
}

namespace {

Vec3 vec3(const Json& v) {
    return {v.at(0).get<double>(), v.at(1).get<double>(), v.at(2).get<double>()};
}

// The prefab's own header and components onto `into`; its children become children with fresh ids.
void copyInto(Object& into, const Json& source) {
    if (source.contains("position")) into.at(vec3(source["position"]));
    if (source.contains("rotation")) into.rotated(vec3(source["rotation"]));
    if (source.contains("scale")) into.scaled(vec3(source["scale"]));
    if (source.contains("tag")) into.tagged(source["tag"].get<std::string>());
    if (source.contains("layer")) into.onLayer(source["layer"].get<std::string>());
    if (source.value("active", true) == false) into.inactive();
    for (const Json& component : source.value("components", Json::array())) {
        Json& copy = into.add(component.at("type").get<std::string>());
        for (const auto& [key, value] : component.items())
            if (key != "type") copy[key] = value;
    }
    for (const Json& child : source.value("children", Json::array()))
        copyInto(into.child(child.at("name").get<std::string>()), child);
}

} // namespace

Object& character(Object& parent, CharacterPrefabs& prefabs, const std::string& prefab,
                  const std::string& name, Vec3 at, double yaw, const char* loop) {
    Object& o = parent.child(name);
    // Must come before the final at() and rotated(), which replace the prefab root's own position
    // and rotation; its scale is kept.
    copyInto(o, prefabs.object(prefab));
    Json& animation = o.component("Animation");
    animation["playAutomatically"] = loop != nullptr;
    // Without a loop, a clip named by the prefab stays set but playAutomatically is false.
    if (loop) animation["clip"] = loop;
    return o.at(at).rotated({0, yaw, 0});
}

} // namespace scene_author
