/*
 * Keeps a material's main colour in its own field and further named colours in a list, and
 * converts the material to and from JSON. find is the lookup shared by getColor, hasColor and
 * emissionColor, which differ in their answer for a missing name. Reading passes each JSON key
 * through readEntry into a new material, and writing produces the same keys again.
 */
#include "engine/render/Material.h"

#include "engine/core/Numbers.h"

#include <algorithm>

namespace engine {

void Material::setColor(std::string_view name, glm::vec4 color) {
    if (name == kMainColor) {
        color_ = color;
        return;
    }
    auto found = std::find_if(properties_.begin(), properties_.end(),
                              [name](const auto& property) { return property.first == name; });
    if (found != properties_.end())
        found->second = color;
    else
        properties_.emplace_back(std::string(name), color);
}

// The pointer leads into this material, so it must not be kept across a setColor, which may grow
// the list.
const glm::vec4* Material::find(std::string_view name) const {
    if (name == kMainColor) return &color_;
    for (const auto& [propertyName, value] : properties_)
        if (propertyName == name) return &value;
    return nullptr;
}

glm::vec4 Material::getColor(std::string_view name) const {
    const glm::vec4* value = find(name);
    return value ? *value : glm::vec4(0.0f);
}

bool Material::hasColor(std::string_view name) const {
    return find(name) != nullptr;
}

// A material without an emission entry gives black with alpha 1, whereas getColor would give 0 for
// alpha too.
glm::vec4 Material::emissionColor() const {
    const glm::vec4* value = find(kEmissionColor);
    return value ? *value : glm::vec4(0.0f, 0.0f, 0.0f, 1.0f);
}

namespace {

bool readColor(glm::vec4& out, const Json& v, std::string& error) {
    if (!v.is_array() || (v.size() != 3 && v.size() != 4) ||
        !std::all_of(v.begin(), v.end(), [](const Json& c) { return c.is_number(); })) {
        error = "expected a colour of 3 or 4 numbers";
        return false;
    }
    // Starting from ones supplies the alpha when three numbers are given: [1, 0, 0] becomes (1, 0,
    // 0, 1).
    glm::vec4 colour(1.0f);
    for (std::size_t i = 0; i < v.size(); ++i) {
        if (!toNumber(v[i], colour[int(i)], error)) {
            error = "element " + std::to_string(i) + ": " + error;
            return false;
        }
    }
    out = colour;
    return true;
}

bool readEntry(Material& out, const std::string& key, const Json& value, std::string& error) {
    if (key == "texture") {
        if (!value.is_string()) {
            error = "\"texture\": expected a texture file name";
            return false;
        }
        out.setTexture(value.get<std::string>());
        return true;
    }
    // Refusing other keys makes a misspelling such as "colour" an error instead of a setting that
    // silently does nothing.
    if (key != "color" && !key.starts_with('_')) {
        error =
            "unknown material key \"" + key + "\" (expected \"color\", \"texture\" or a \"_Name\" colour)";
        return false;
    }
    glm::vec4 color;
    if (!readColor(color, value, error)) {
        error = "\"" + key + "\": " + error;
        return false;
    }
    out.setColor(key == "color" ? Material::kMainColor : std::string_view(key), color);
    return true;
}

} // namespace

bool FieldCodec<Material>::read(Material& out, const Json& v, RefResolver&, std::string& error) {
    if (!v.is_object()) {
        error = "expected a material object such as {\"color\": [1, 1, 1, 1]}";
        return false;
    }
    // Entries go into a fresh material, so a bad one leaves out unchanged. Keys absent from the
    // JSON take their defaults and do not keep out's earlier values.
    Material material;
    for (const auto& [key, value] : v.items())
        if (!readEntry(material, key, value, error)) return false;
    out = std::move(material);
    return true;
}

Json FieldCodec<Material>::write(const Material& v) {
    Json out = Json::object();
    out["color"] = VectorCodec<4>::write(v.color());
    for (const auto& [name, color] : v.colorProperties())
        out[name] = VectorCodec<4>::write(color);
    if (!v.texture().empty()) out["texture"] = v.texture();
    return out;
}

} // namespace engine
