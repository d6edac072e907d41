#pragma once

#include "engine/scene/Component.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <string_view>
#include <cstdint>
#include <vector>

namespace engine {

// Position, rotation and scale relative to the parent, and the ordered list of children. Setters only store
// the local values; the world matrix, its inverse and the world rotation are derived on demand, each on its
// own, and cached until this transform or an ancestor changes. Reading the world position needs only the
// parent's matrix, so a walker that looks, moves and reads its position in one frame builds no matrix.
class Transform final : public Component {
public:
    Transform() = default;

    glm::vec3 localPosition() const { return localPosition_; }
    glm::quat localRotation() const { return localRotation_; }
    glm::vec3 localScale() const { return localScale_; }
    glm::vec3 localEulerAngles() const; // degrees
    void setLocalPosition(glm::vec3 position);
    void setLocalRotation(glm::quat rotation);
    void setLocalEulerAngles(glm::vec3 degrees);
    void setLocalScale(glm::vec3 scale);

    glm::vec3 position() const;
    glm::quat rotation() const;
    glm::vec3 eulerAngles() const; // degrees, each in [0, 360)
    glm::vec3 lossyScale() const;
    void setPosition(glm::vec3 position);
    void setRotation(glm::quat rotation);
    void setEulerAngles(glm::vec3 degrees);
    void setPositionAndRotation(glm::vec3 position, glm::quat rotation);

    // Unit axes of the world rotation; forward is +Z, up +Y, right +X (a left-handed engine convention
    // that the scene data is written in).
    glm::vec3 forward() const;
    glm::vec3 up() const;
    glm::vec3 right() const;

    const glm::mat4& localToWorld() const;
    const glm::mat4& worldToLocal() const;
    glm::vec3 transformPoint(glm::vec3 local) const;
    glm::vec3 inverseTransformPoint(glm::vec3 world) const;
    glm::vec3 transformDirection(glm::vec3 local) const;

    void lookAt(glm::vec3 target, glm::vec3 worldUp = {0, 1, 0});
    void rotate(glm::vec3 eulerDegrees, bool worldSpace = false);
    void translate(glm::vec3 offset, bool worldSpace = false);

    Transform* parent() const { return parent_; }
    // Re-parents; with keepWorldPose the world position, rotation and (as far as possible) scale are kept.
    void setParent(Transform* parent, bool keepWorldPose = true);
    const std::vector<Transform*>& children() const { return children_; }
    std::size_t childCount() const { return children_.size(); }
    Transform* child(std::size_t index) const { return index < children_.size() ? children_[index] : nullptr; }
    Transform* find(std::string_view childName) const;
    Transform* root();
    bool isChildOf(const Transform& ancestor) const;
    std::size_t siblingIndex() const;

    // Changes whenever the world pose may have changed since its matrix was last read, so a system that
    // mirrors poses (physics) can pass over the unmoved ones with one integer compare after reading them.
    std::uint32_t poseVersion() const { return poseVersion_; }

private:
    friend class GameObject;
    friend class Scene;
    friend class SceneManager;

    // How far from 1 the squared length of a rotation may be for it to be kept as it is (a few float steps).
    static constexpr float kUnitTolerance = 1e-6f;

    // Inline, as most writes find nothing cached (a walker's bones, say, whose matrices nobody reads).
    void markDirty() {
        if (!(matrixDirty_ && inverseDirty_ && rotationDirty_)) dropCaches();
    }
    void dropCaches();
    void detachFromParent();

    glm::vec3 localPosition_{0.0f};
    glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale_{1.0f};
    Transform* parent_ = nullptr;        // the scene keeps parent and children consistent on every destroy
    std::vector<Transform*> children_;
    mutable glm::mat4 localToWorld_{1.0f};
    mutable glm::mat4 worldToLocal_{1.0f};
    mutable glm::quat worldRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    mutable bool matrixDirty_ = true;
    mutable bool inverseDirty_ = true;
    mutable bool rotationDirty_ = true;
    // Bumped when cached poses are dropped: the first change after any read of them always drops them.
    std::uint32_t poseVersion_ = 0;
};

} // namespace engine
