/*
 * Derives a camera's view matrix, projection matrix and world-space rays from its transform and
 * its clamped lens settings. The matrices and rays are computed on every call, so they follow the
 * current pose, and the caller supplies the aspect ratio or screen size. Enabling a camera adds it
 * to the world's RenderModelSystem and disabling removes it; the static lookups ask that same
 * system.
 */
#include "engine/render/Camera.h"
#include "engine/world/Engine.h"

#include "engine/reflect/ClassRegistry.h"
#include "engine/render/RenderModelSystem.h"
#include "engine/scene/Transform.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

namespace engine {

namespace {

// Degenerate planes or angles would make the projection singular; data gets the nearest usable value.
constexpr float kMinFieldOfView = 1.0f;
constexpr float kMaxFieldOfView = 179.0f;
constexpr float kMinClipDistance = 0.001f;

// Eye space of a right-handed GL renderer looks down -Z; the engine's cameras look down +Z.
const glm::mat4 kMirrorZ = glm::scale(glm::mat4(1.0f), glm::vec3(1.0f, 1.0f, -1.0f));

const ClassTable<Camera> cameraTable("Camera", [](auto& t) {
    t.property("enabled", &Component::enabled, &Component::setEnabled);
    t.property("depth", &Camera::depth, &Camera::setDepth);
    t.property("fieldOfView", &Camera::fieldOfView, &Camera::setFieldOfView);
    t.property("nearClipPlane", &Camera::nearClipPlane, &Camera::setNearClipPlane);
    t.property("farClipPlane", &Camera::farClipPlane, &Camera::setFarClipPlane);
    t.property("cullingMask", &Camera::cullingMask, &Camera::setCullingMask);
    t.property("backgroundColor", &Camera::backgroundColor, &Camera::setBackgroundColor);
    t.property("targetTexture", &Camera::targetTexture, &Camera::setTargetTexture);
});

} // namespace

void Camera::setFieldOfView(float degrees) {
    fieldOfView_ = std::clamp(degrees, kMinFieldOfView, kMaxFieldOfView);
}

void Camera::setNearClipPlane(float distance) {
    nearClipPlane_ = std::max(distance, kMinClipDistance);
}

void Camera::setFarClipPlane(float distance) {
    farClipPlane_ = std::max(distance, kMinClipDistance);
}

glm::mat4 Camera::viewMatrix() const {
    const Transform& pose = transform();
    const glm::mat4 cameraToWorld =
        glm::translate(glm::mat4(1.0f), pose.position()) * glm::mat4_cast(pose.rotation());
    // The mirror must come after the inverse: a point 5 units ahead has z = +5 in the camera's
    // space and becomes -5, the side glm::perspective expects.
    return kMirrorZ * glm::inverse(cameraToWorld);
}

glm::mat4 Camera::projectionMatrix(float aspect) const {
    // The setters clamp each plane alone, so they can be called in any order; the planes are
    // reconciled here. With near 0.3 and far 0.1, far becomes 0.3003.
    const float farPlane = std::max(farClipPlane_, nearClipPlane_ * 1.001f);
    return glm::perspective(glm::radians(fieldOfView_), std::max(aspect, 1e-4f), nearClipPlane_, farPlane);
}

Camera::Ray Camera::viewportPointToRay(glm::vec2 viewportPoint, float aspect) const {
    const float halfHeight = std::tan(glm::radians(fieldOfView_) * 0.5f);
    const glm::vec2 centred = viewportPoint * 2.0f - 1.0f;
    // Stays in the engine's +Z space, so no mirror is needed. At 90 degrees and aspect 2, viewport
    // point (1, 0.5) gives (2, 0, 1).
    const glm::vec3 local(centred.x * halfHeight * aspect, centred.y * halfHeight, 1.0f);
    const Transform& pose = transform();
    return {pose.position(), glm::normalize(pose.rotation() * local)};
}

Camera::Ray Camera::screenPointToRay(glm::vec2 screenPoint, glm::vec2 screenSize) const {
    // A zero-sized screen would divide by zero. Y grows upwards, so (0, 0) is the bottom left
    // corner.
    const glm::vec2 size = glm::max(screenSize, glm::vec2(1.0f));
    return viewportPointToRay(screenPoint / size, size.x / size.y);
}

Camera* Camera::active(const Engine& world) {
    const RenderModelSystem* system = world.system<RenderModelSystem>();
    return system ? system->screenCamera() : nullptr;
}

std::vector<Camera*> Camera::allEnabled(const Engine& world) {
    const RenderModelSystem* system = world.system<RenderModelSystem>();
    return system ? system->camerasByDepth() : std::vector<Camera*>{};
}

void Camera::onEnabled() {
    system_ = world().system<RenderModelSystem>();
    if (system_) system_->add(*this);
}

void Camera::onDisabled() {
    // Uses the pointer kept by onEnabled, which is null if the world had no such system.
    if (system_) system_->remove(*this);
    system_ = nullptr;
}

} // namespace engine
