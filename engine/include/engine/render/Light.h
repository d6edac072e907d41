#pragma once

#include "engine/reflect/FieldCodec.h"
#include "engine/scene/Component.h"

#include <glm/glm.hpp>
#include <utility>

namespace engine {

class RenderModelSystem;

enum class LightType { Point, Spot, Directional };

template <> struct EnumNames<LightType> {
    static constexpr std::pair<LightType, const char*> names[] = {
        {LightType::Point, "point"}, {LightType::Spot, "spot"}, {LightType::Directional, "directional"}};
};

// A light at its object's transform; spot and directional lights shine along the object's forward (+Z).
// range (metres) bounds point and spot lights; spotAngle is the full cone angle in degrees.
class Light final : public Component {
public:
    Light() = default;

    LightType type() const { return type_; }
    void setType(LightType type) { type_ = type; }
    glm::vec4 color() const { return color_; }
    void setColor(glm::vec4 color) { color_ = color; }
    float intensity() const { return intensity_; }
    void setIntensity(float intensity) { intensity_ = intensity; }
    float range() const { return range_; }
    void setRange(float metres) { range_ = metres; }
    float spotAngle() const { return spotAngle_; }
    void setSpotAngle(float degrees) { spotAngle_ = degrees; }

protected:
    void onEnabled() override;
    void onDisabled() override;

private:
    LightType type_ = LightType::Point;
    glm::vec4 color_{1.0f};
    float intensity_ = 1.0f;
    float range_ = 10.0f;
    float spotAngle_ = 30.0f;
    RenderModelSystem* system_ = nullptr;
};

} // namespace engine
