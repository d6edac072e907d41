#pragma once

#include "engine/reflect/FieldCodec.h"

#include <glm/glm.hpp>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// The look of a renderer's surface: a main colour, named colour properties and an optional texture.
// A value: each renderer holds its own copies, so recolouring one switch never recolours another.
//
// Colours are linear floats and may go above 1 (emission is drawn as high-intensity light, not clamped).
// In scene data a material is an object: {"color": [r, g, b, a], "_EmissionColor": [r, g, b, a],
// "texture": "wall.png"}; every key starting with "_" is a colour property, with three numbers (alpha 1)
// or four.
class Material {
public:
    static constexpr std::string_view kMainColor = "_Color";
    static constexpr std::string_view kEmissionColor = "_EmissionColor";

    Material() = default;
    explicit Material(glm::vec4 color) : color_(color) {}

    glm::vec4 color() const { return color_; }
    void setColor(glm::vec4 color) { color_ = color; }

    // "_Color" names the main colour. Reading a property the material does not have gives clear black.
    void setColor(std::string_view name, glm::vec4 color);
    glm::vec4 getColor(std::string_view name) const;
    bool hasColor(std::string_view name) const;
    // Black when the material has no "_EmissionColor".
    glm::vec4 emissionColor() const;

    // Every colour property but the main one, in the order they were first set.
    const std::vector<std::pair<std::string, glm::vec4>>& colorProperties() const { return properties_; }

    const std::string& texture() const { return texture_; }
    void setTexture(std::string name) { texture_ = std::move(name); }

    friend bool operator==(const Material&, const Material&) = default;

private:
    const glm::vec4* find(std::string_view name) const;

    glm::vec4 color_{1.0f};
    std::vector<std::pair<std::string, glm::vec4>> properties_;
    std::string texture_;
};

template <> struct FieldCodec<Material> {
    static constexpr const char* kind = "material";
    static bool read(Material& out, const Json& v, RefResolver& resolver, std::string& error);
    static Json write(const Material& v);
};

} // namespace engine
