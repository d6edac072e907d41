/*
 * Converts vectors, quaternions and poses between GLM and Bullet, reordering quaternion components
 * on the way: Bullet's constructor takes x, y, z, w, while GLM's takes w first.
 */
#pragma once

#include <btBulletDynamicsCommon.h>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine::bullet {

inline btVector3 toBt(glm::vec3 v) { return {v.x, v.y, v.z}; }
inline glm::vec3 toGlm(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline btQuaternion toBt(glm::quat q) { return {q.x, q.y, q.z, q.w}; }
inline glm::quat toGlm(const btQuaternion& q) { return {q.w(), q.x(), q.y(), q.z()}; }
inline btTransform pose(glm::vec3 position, glm::quat rotation) { return btTransform(toBt(rotation), toBt(position)); }

} // namespace engine::bullet
