#pragma once

#include "engine/nav/NavBakeInput.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <optional>
#include <vector>

namespace engine {

class NavSystem;
class Scene;
class Transform;

// A doorway that agents pass only while its door is open. The box (in this object's space) must span the
// whole opening and reach from a little below the floor to above it; the bake makes the floor inside it
// polygons of the "Door" area and leaves out the colliders of this object and everything below it (the
// leaf, which swings), so the doorway exists in the mesh whatever pose the door had at load. The frame and
// the wall around the opening therefore stand outside the door object.
//
// With a `hinge`, the doorway follows the door by itself: it is open while the hinge has turned at least
// `openAngle` degrees from where it stood when the doorway woke, so any clip that swings the leaf (or code
// that turns it) opens and closes the way; a half-open leaf below the angle keeps it shut. Without a hinge
// the game sets `open`. Agents with a path plan again whenever a doorway opens or closes: a closed one
// leaves them a partial path that ends before it.
class NavDoorway final : public Component {
public:
    static constexpr float kDefaultOpenAngle = 60.0f;

    glm::vec3 center{0.0f, 1.0f, 0.0f};
    glm::vec3 size{1.2f, 2.4f, 0.6f};
    Handle<Transform> hinge;
    float openAngle = kDefaultOpenAngle;

    bool isOpen() const { return open_; }
    void setOpen(bool open);

    // The box in world space, as the bake takes it.
    NavBakeInput::Box volume() const;
    // How far the hinge has turned from its closed pose, in degrees; 0 without a hinge.
    float hingeAngle() const;
    // Takes the state from the hinge, if there is one (the navigation system calls it every frame).
    void followHinge();

protected:
    void onAwake() override;
    void onEnabled() override;
    void onDisabled() override;

private:
    friend class NavSystem;

    bool open_ = false;
    std::optional<glm::quat> closedPose_; // the hinge's local rotation when the doorway woke
    NavSystem* system_ = nullptr;
    std::vector<std::uint32_t> polygons_; // of the system's current mesh
};

namespace nav {
// Adds the doorways of a scene's active objects to a bake as "Door" area volumes.
void collectDoorways(const Scene& scene, NavBakeInput& input);
} // namespace nav

} // namespace engine
