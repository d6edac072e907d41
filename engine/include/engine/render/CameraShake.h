#pragma once

#include "engine/scene/Component.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

class RenderModelSystem;

// Shakes its object (the main camera) while enabled: the game switches it on and off. Each frame, after
// LateUpdate, the local pose is offset by up to `amplitude` metres and `rotationAmplitude` degrees,
// wobbling at about `frequency` Hz of game time; at the start of the next frame the rest pose comes back,
// so the game's own code and the look ray always see the camera where the game put it. Switching the
// shake off restores the rest pose at once. With a `duration` above 0 the shake switches itself off after
// that many seconds.
class CameraShake final : public Component {
public:
    CameraShake() = default;

    float amplitude() const { return amplitude_; }
    void setAmplitude(float metres) { amplitude_ = metres; }
    float rotationAmplitude() const { return rotationAmplitude_; }
    void setRotationAmplitude(float degrees) { rotationAmplitude_ = degrees; }
    float frequency() const { return frequency_; }
    void setFrequency(float hertz) { frequency_ = hertz; }
    float duration() const { return duration_; }
    void setDuration(float seconds) { duration_ = seconds; }

    bool isShaking() const { return applied_; }
    // Puts the rest pose back if the shake's offset is still on (called at the start of every frame).
    void removeOffset();
    // Advances the shake by `deltaTime` and offsets the rest pose; false once its duration has run out.
    bool applyOffset(float deltaTime);

protected:
    void onEnabled() override;
    void onDisabled() override;

private:
    glm::vec3 positionOffset() const;
    glm::vec3 rotationOffsetDegrees() const;

    float amplitude_ = 0.05f;
    float rotationAmplitude_ = 1.0f;
    float frequency_ = 18.0f;
    float duration_ = 0.0f;
    float elapsed_ = 0.0f;
    bool applied_ = false;
    glm::vec3 restPosition_{0.0f};
    glm::quat restRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 shakenPosition_{0.0f};
    glm::quat shakenRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    RenderModelSystem* system_ = nullptr;
};

} // namespace engine
