/*
 * Holds a local position, rotation and scale under an optional parent, and derives world values
 * from them on demand. Setters store local values and mark the caches dirty, here and below; the
 * next read rebuilds what it needs, asking the parent first, so a refresh runs from the top down.
 * World setters convert into the parent's space and then go through the local ones. Reparenting
 * also passes the new parent's active state on to the game object.
 */
#include "engine/scene/Transform.h"

#include "engine/scene/GameObject.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/matrix_decompose.hpp>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Euler angles in degrees applied Z, then X, then Y (roll, pitch, yaw), the convention scene data uses.
glm::quat fromEuler(glm::vec3 degrees) {
    glm::vec3 r = glm::radians(degrees);
    return glm::angleAxis(r.y, glm::vec3(0, 1, 0)) * glm::angleAxis(r.x, glm::vec3(1, 0, 0)) *
           glm::angleAxis(r.z, glm::vec3(0, 0, 1));
}

// Brings an angle into 0 to 360, so -30 gives 330. Values within rounding of a full turn become 0:
// -0.00001 + 360 would otherwise read as 360.
float wrapDegrees(float degrees) {
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0.0f) wrapped += 360.0f;
    if (wrapped >= 359.9995f) wrapped = 0.0f;
    return wrapped;
}

glm::vec3 toEuler(glm::quat q) {
    // Inverse of fromEuler (Y * X * Z).
    glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    // Rounding can push the sine slightly past 1, where asin returns NaN.
    float sinX = std::clamp(-m[2][1], -1.0f, 1.0f);
    float x = std::asin(sinX);
    float y, z;
    // Near x = ±90 degrees the cosine of x vanishes and y and z turn about the same axis, so only
    // their combination can be recovered. z is set to 0 and y takes all of it: (90, 30, 10) comes
    // back as (90, 20, 0), the same rotation.
    if (std::abs(sinX) < 0.9999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0.0f;
    }
    glm::vec3 d = glm::degrees(glm::vec3(x, y, z));
    return {wrapDegrees(d.x), wrapDegrees(d.y), wrapDegrees(d.z)};
}

} // namespace

glm::vec3 Transform::localEulerAngles() const { return toEuler(localRotation_); }

void Transform::setLocalPosition(glm::vec3 position) {
    localPosition_ = position;
    markDirty();
}

void Transform::setLocalRotation(glm::quat rotation) {
    // What callers mostly pass (slerped keys, look rotations, products of unit rotations) is unit to within
    // rounding already, and normalising it would cost a square root and a division for its last bits.
    const float squaredLength = glm::dot(rotation, rotation);
    localRotation_ = std::abs(squaredLength - 1.0f) <= kUnitTolerance ? rotation : glm::normalize(rotation);
    markDirty();
}

void Transform::setLocalEulerAngles(glm::vec3 degrees) { setLocalRotation(fromEuler(degrees)); }

void Transform::setLocalScale(glm::vec3 scale) {
    localScale_ = scale;
    markDirty();
}

const glm::mat4& Transform::localToWorld() const {
    if (matrixDirty_) {
        // Read right to left: a point is scaled, then rotated, then moved.
        glm::mat4 local = glm::translate(glm::mat4(1.0f), localPosition_) * glm::mat4_cast(localRotation_) *
                          glm::scale(glm::mat4(1.0f), localScale_);
        localToWorld_ = parent_ ? parent_->localToWorld() * local : local;
        matrixDirty_ = false;
    }
    return localToWorld_;
}

const glm::mat4& Transform::worldToLocal() const {
    if (inverseDirty_) {
        worldToLocal_ = glm::inverse(localToWorld());
        inverseDirty_ = false;
    }
    return worldToLocal_;
}

// The last column of the world matrix, summed in the order the full product sums it, so the value is the
// same whether or not the matrix is built.
glm::vec3 Transform::position() const {
    if (!matrixDirty_) return glm::vec3(localToWorld_[3]);
    if (!parent_) return localPosition_;
    const glm::mat4& p = parent_->localToWorld();
    return glm::vec3(p[0] * localPosition_.x + p[1] * localPosition_.y + p[2] * localPosition_.z + p[3]);
}

glm::quat Transform::rotation() const {
    if (rotationDirty_) {
        // Only rotations are multiplied, so scale in the parents has no effect here. Normalising
        // keeps rounding from building up along a deep chain.
        worldRotation_ = parent_ ? glm::normalize(parent_->rotation() * localRotation_) : localRotation_;
        rotationDirty_ = false;
    }
    return worldRotation_;
}

glm::vec3 Transform::eulerAngles() const { return toEuler(rotation()); }

// Multiplies the scales axis by axis and ignores rotation, so it is only approximate when a
// rotated child sits under an unevenly scaled parent.
glm::vec3 Transform::lossyScale() const { return parent_ ? parent_->lossyScale() * localScale_ : localScale_; }

void Transform::setPosition(glm::vec3 position) {
    setLocalPosition(parent_ ? glm::vec3(parent_->worldToLocal() * glm::vec4(position, 1.0f)) : position);
}

void Transform::setRotation(glm::quat rotation) {
    setLocalRotation(parent_ ? glm::inverse(parent_->rotation()) * rotation : rotation);
}

void Transform::setEulerAngles(glm::vec3 degrees) { setRotation(fromEuler(degrees)); }

// Both calls solve against the parent alone, so the second does not disturb what the first has
// set.
void Transform::setPositionAndRotation(glm::vec3 position, glm::quat rotation) {
    setPosition(position);
    setRotation(rotation);
}

glm::vec3 Transform::forward() const { return rotation() * glm::vec3(0, 0, 1); }
glm::vec3 Transform::up() const { return rotation() * glm::vec3(0, 1, 0); }
glm::vec3 Transform::right() const { return rotation() * glm::vec3(1, 0, 0); }

glm::vec3 Transform::transformPoint(glm::vec3 local) const {
    return glm::vec3(localToWorld() * glm::vec4(local, 1.0f));
}

glm::vec3 Transform::inverseTransformPoint(glm::vec3 world) const {
    return glm::vec3(worldToLocal() * glm::vec4(world, 1.0f));
}

glm::vec3 Transform::transformDirection(glm::vec3 local) const { return rotation() * local; }

void Transform::lookAt(glm::vec3 target, glm::vec3 worldUp) {
    glm::vec3 direction = target - position();
    // A target closer than about 1e-6 units gives no usable direction, and the rotation stays as
    // it is.
    if (glm::dot(direction, direction) < 1e-12f) return;
    direction = glm::normalize(direction);
    glm::vec3 up = worldUp;
    // With worldUp +Y and a target straight overhead, the cross product below would be zero and
    // could not be normalised, so +Z serves as up.
    if (std::abs(glm::dot(direction, glm::normalize(up))) > 0.9999f) up = glm::vec3(0, 0, 1);
    // Columns right, up, forward make a rotation taking +Z onto the direction.
    glm::vec3 right = glm::normalize(glm::cross(up, direction));
    glm::vec3 trueUp = glm::cross(direction, right);
    setRotation(glm::quat_cast(glm::mat3(right, trueUp, direction)));
}

void Transform::rotate(glm::vec3 eulerDegrees, bool worldSpace) {
    glm::quat delta = fromEuler(eulerDegrees);
    // Multiplying on the left turns about the world axes, on the right about the object's own.
    if (worldSpace) setRotation(delta * rotation());
    else setLocalRotation(localRotation_ * delta);
}

// A local offset is rotated but not scaled: (0, 0, 2) at a yaw of 90 degrees moves the object 2
// units along +X, whatever its scale.
void Transform::translate(glm::vec3 offset, bool worldSpace) {
    setPosition(position() + (worldSpace ? offset : rotation() * offset));
}

void Transform::setParent(Transform* parent, bool keepWorldPose) {
    // Hanging a transform below itself or a descendant would close a loop, and the walks up the
    // parents would never end.
    if (parent == parent_ || parent == this || (parent && parent->isChildOf(*this))) return;
    // The world pose must be read before the links change, since it is derived through the old
    // parent.
    glm::vec3 worldPosition = position();
    glm::quat worldRotation = rotation();
    glm::vec3 worldScale = lossyScale();
    detachFromParent();
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    if (keepWorldPose) {
        localPosition_ = parent_ ? glm::vec3(parent_->worldToLocal() * glm::vec4(worldPosition, 1.0f)) : worldPosition;
        localRotation_ = parent_ ? glm::normalize(glm::inverse(parent_->rotation()) * worldRotation) : worldRotation;
        glm::vec3 parentScale = parent_ ? parent_->lossyScale() : glm::vec3(1.0f);
        // Dividing by the absolute scale with a floor avoids a division by zero, and the sign is
        // put back afterwards: world scale 6 under a parent of -2 gives -3. A parent scale of 0
        // gives 0.
        localScale_ = worldScale / glm::max(glm::abs(parentScale), glm::vec3(1e-6f)) * glm::sign(parentScale);
    }
    // Needed even when the local values are kept, because the world pose now depends on another
    // parent.
    markDirty();
    // This may run hooks, so it comes last, when the links and the pose are settled.
    gameObject().refreshHierarchyState(parent_ ? parent_->gameObject().activeInHierarchy()
                                               : gameObject().sceneIsLive());
}

// Looks at direct children only and returns the first match in sibling order.
Transform* Transform::find(std::string_view childName) const {
    for (Transform* child : children_)
        if (child->gameObject().name() == childName) return child;
    return nullptr;
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

// A transform counts as a child of itself.
bool Transform::isChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &ancestor) return true;
    return false;
}

std::size_t Transform::siblingIndex() const {
    if (!parent_) return 0;
    auto& siblings = parent_->children_;
    return std::size_t(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

// A cached value below a transform is only ever derived through a cached value of that transform, so
// children of a transform with nothing cached have nothing cached either.
void Transform::dropCaches() {
    matrixDirty_ = inverseDirty_ = rotationDirty_ = true;
    ++poseVersion_;
    for (Transform* child : children_) child->markDirty();
}

// Changes only the links and keeps the other siblings in order. Caches and active state are left
// to the caller, as setParent shows.
void Transform::detachFromParent() {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    parent_ = nullptr;
}

} // namespace engine
