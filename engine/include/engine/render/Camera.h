#pragma once

#include "engine/render/CullingMask.h"
#include "engine/scene/Component.h"

#include <cstdint>
#include <glm/glm.hpp>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class RenderModelSystem;

// A view into the scene from its object's transform, looking along the object's forward (+Z, up +Y,
// right +X: the engine's left-handed convention).
//
// The matrices are for a right-handed OpenGL renderer: viewMatrix() maps the world into eye space looking
// down -Z (it mirrors Z, so its determinant is negative and triangle winding flips: a renderer that culls
// back faces must treat clockwise-in-the-world as front-facing, or flip its front face), and
// projectionMatrix() is the usual GL perspective to clip space with depth in [-1, 1]. The transform's scale
// never reaches the view.
//
// A camera with a target texture draws into that texture (named, e.g. for a UI image to show) instead of
// the screen; the screen shows Camera::active().
class Camera final : public Component {
public:
    // A ray from the camera's position; direction is unit length.
    struct Ray {
        glm::vec3 origin;
        glm::vec3 direction;
    };

    Camera() = default;

    float depth() const { return depth_; }
    void setDepth(float depth) { depth_ = depth; }
    float fieldOfView() const { return fieldOfView_; } // vertical, degrees
    void setFieldOfView(float degrees);
    float nearClipPlane() const { return nearClipPlane_; }
    void setNearClipPlane(float distance);
    float farClipPlane() const { return farClipPlane_; }
    void setFarClipPlane(float distance);
    CullingMask cullingMask() const { return cullingMask_; }
    void setCullingMask(CullingMask mask) { cullingMask_ = mask; }
    bool drawsLayer(int layer) const { return cullingMask_.contains(layer); }
    glm::vec4 backgroundColor() const { return backgroundColor_; }
    void setBackgroundColor(glm::vec4 color) { backgroundColor_ = color; }
    const std::string& targetTexture() const { return targetTexture_; }
    void setTargetTexture(std::string name) { targetTexture_ = std::move(name); }
    bool hasTargetTexture() const { return !targetTexture_.empty(); }

    glm::mat4 viewMatrix() const;
    glm::mat4 projectionMatrix(float aspect) const;

    // Viewport coordinates run from (0, 0) at the bottom left to (1, 1) at the top right; (0.5, 0.5) is the
    // camera's forward. Screen points are pixels from the bottom left of a screen of `screenSize` pixels.
    Ray viewportPointToRay(glm::vec2 viewportPoint, float aspect) const;
    Ray screenPointToRay(glm::vec2 screenPoint, glm::vec2 screenSize) const;

    // The camera that draws the screen: of the live cameras (enabled, on an active object) without a target
    // texture, the one with the greatest depth; of equal depths, the one enabled last. Null if none (or if
    // the render model is not installed: cameras are known through it).
    static Camera* active(const Engine& world);
    // Every live camera, screen and texture ones alike, by increasing depth (the order they draw in).
    static std::vector<Camera*> allEnabled(const Engine& world);

protected:
    void onEnabled() override;
    void onDisabled() override;

private:
    friend class RenderModelSystem;

    float depth_ = 0.0f;
    float fieldOfView_ = 60.0f;
    float nearClipPlane_ = 0.3f;
    float farClipPlane_ = 1000.0f;
    CullingMask cullingMask_;
    glm::vec4 backgroundColor_{0.0f, 0.0f, 0.0f, 1.0f};
    std::string targetTexture_;
    std::uint64_t enableOrder_ = 0; // set by the render model each time the camera becomes live
    RenderModelSystem* system_ = nullptr;
};

} // namespace engine
