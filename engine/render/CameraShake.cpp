#include "engine/render/CameraShake.h"
#include "engine/world/Engine.h"

#include "engine/reflect/ClassRegistry.h"
#include "engine/render/RenderModelSystem.h"
#include "engine/scene/Transform.h"

#include <cmath>
#include <glm/gtc/constants.hpp>

namespace engine {

namespace {

const ClassTable<CameraShake> cameraShakeTable("CameraShake", [](auto& t) {
    t.property("enabled", &Component::enabled, &Component::setEnabled);
    t.property("amplitude", &CameraShake::amplitude, &CameraShake::setAmplitude);
    t.property("rotationAmplitude", &CameraShake::rotationAmplitude, &CameraShake::setRotationAmplitude);
    t.property("frequency", &CameraShake::frequency, &CameraShake::setFrequency);
    t.property("duration", &CameraShake::duration, &CameraShake::setDuration);
});

// Two sines of unrelated rates per axis give a wobble that never visibly repeats; the weights sum to 1, so
// an axis never leaves [-1, 1].
float wobble(float cycles, float rate, float phase) {
    const float turn = glm::two_pi<float>();
    return 0.6f * std::sin(turn * cycles * rate + phase) +
           0.4f * std::sin(turn * cycles * rate * 2.3f + phase * 1.7f);
}

glm::vec3 wobble3(float cycles, glm::vec3 rates, glm::vec3 phases) {
    return {wobble(cycles, rates.x, phases.x), wobble(cycles, rates.y, phases.y),
            wobble(cycles, rates.z, phases.z)};
}

} // namespace

glm::vec3 CameraShake::positionOffset() const {
    return amplitude_ * wobble3(elapsed_ * frequency_, {1.0f, 0.87f, 0.61f}, {0.0f, 1.3f, 2.9f});
}

glm::vec3 CameraShake::rotationOffsetDegrees() const {
    // Roll is kept smaller: a tilting horizon reads as the player falling over rather than a tremor.
    return rotationAmplitude_ * wobble3(elapsed_ * frequency_, {0.93f, 0.79f, 0.53f}, {0.7f, 2.1f, 4.3f}) *
           glm::vec3(1.0f, 1.0f, 0.3f);
}

void CameraShake::removeOffset() {
    if (!applied_) return;
    applied_ = false;
    // Whatever else placed the camera after the shake did (a console command between frames) is kept.
    Transform& pose = transform();
    if (pose.localPosition() == shakenPosition_) pose.setLocalPosition(restPosition_);
    if (pose.localRotation() == shakenRotation_) pose.setLocalRotation(restRotation_);
}

bool CameraShake::applyOffset(float deltaTime) {
    removeOffset();
    elapsed_ += deltaTime;
    if (duration_ > 0.0f && elapsed_ >= duration_) return false;
    Transform& pose = transform();
    restPosition_ = pose.localPosition();
    restRotation_ = pose.localRotation();
    pose.setLocalPosition(restPosition_ + positionOffset());
    pose.setLocalRotation(restRotation_ * glm::quat(glm::radians(rotationOffsetDegrees())));
    // Read back what the transform kept (it normalises rotations), so the check on removal compares alike.
    shakenPosition_ = pose.localPosition();
    shakenRotation_ = pose.localRotation();
    applied_ = true;
    return true;
}

void CameraShake::onEnabled() {
    elapsed_ = 0.0f;
    system_ = world().system<RenderModelSystem>();
    if (system_) system_->add(*this);
}

void CameraShake::onDisabled() {
    removeOffset();
    if (system_) system_->remove(*this);
    system_ = nullptr;
}

} // namespace engine
