/*
 * Turns an oriented box into one solid span for each heightfield cell it covers. rasterize widens
 * the box, keeps to the cells under its world bounds, and asks columnThrough where the vertical
 * line at a cell's centre crosses the widened box. The world heights that come back are cut to
 * whole height steps above the field's floor and given to rcAddSpan, with topArea only where the
 * top face is flat enough.
 */
#include "nav/SolidBoxRasterizer.h"

#include <Recast.h>
#include <algorithm>
#include <cmath>
#include <limits>

namespace engine::nav {

SolidBoxRasterizer::SolidBoxRasterizer(rcContext& context, rcHeightfield& field, float maxSlopeDegrees,
                                       int mergeThreshold)
    : context_(context), field_(field), minTopNormalY_(std::cos(glm::radians(maxSlopeDegrees))),
      mergeThreshold_(mergeThreshold) {}

void SolidBoxRasterizer::rasterize(const NavBakeInput::Box& box, unsigned char topArea) {
    const glm::mat3 axes = glm::mat3_cast(glm::normalize(box.rotation));
    const float cell = field_.cs;
    glm::vec3 grown;
    glm::vec3 reach{0.0f}; // world half size of the box's bounds
    for (int i = 0; i < 3; ++i) {
        // Half a cell square reaches 0.5 * cell * (|x| + |z|) along a box axis. An unrotated wall
        // 0.1 thick on cells of 0.3 gets a half size of 0.05 + 0.15 = 0.2, wide enough to catch a
        // cell centre; its height gains nothing, as that axis has no x or z.
        grown[i] = box.halfExtents[i] + 0.5f * cell * (std::abs(axes[i].x) + std::abs(axes[i].z));
        reach += glm::abs(axes[i]) * box.halfExtents[i];
    }
    // A box wholly outside the field ends with x0 > x1 or z0 > z1, so the loops below do nothing.
    const int x0 = std::max(0, int(std::floor((box.center.x - reach.x - field_.bmin[0]) / cell)));
    const int z0 = std::max(0, int(std::floor((box.center.z - reach.z - field_.bmin[2]) / cell)));
    const int x1 =
        std::min(field_.width - 1, int(std::floor((box.center.x + reach.x - field_.bmin[0]) / cell)));
    const int z1 =
        std::min(field_.height - 1, int(std::floor((box.center.z + reach.z - field_.bmin[2]) / cell)));

    for (int z = z0; z <= z1; ++z) {
        for (int x = x0; x <= x1; ++x) {
            Column column{};
            const float cx = field_.bmin[0] + (float(x) + 0.5f) * cell;
            const float cz = field_.bmin[2] + (float(z) + 0.5f) * cell;
            if (!columnThrough(cx, cz, axes, grown, box.center, column)) continue;
            const float lowest = (column.bottom - field_.bmin[1]) / field_.ch;
            const float highest = (column.top - field_.bmin[1]) / field_.ch;
            // Rounding goes outwards: 2.5 to 4.5 steps become 2 to 5, and a flat box still gets
            // one step.
            const int bottom = std::clamp(int(std::floor(lowest)), 0, RC_SPAN_MAX_HEIGHT - 1);
            const int top = std::clamp(int(std::ceil(highest)), bottom + 1, RC_SPAN_MAX_HEIGHT);
            const unsigned char area = column.walkableTop ? topArea : RC_NULL_AREA;
            rcAddSpan(&context_, field_, x, z, static_cast<unsigned short>(bottom),
                      static_cast<unsigned short>(top), area, mergeThreshold_);
        }
    }
}

bool SolidBoxRasterizer::columnThrough(float x, float z, const glm::mat3& axes, glm::vec3 grownHalf,
                                       glm::vec3 center, Column& column) const {
    // The line is p(t) = (x, t, z); in box space it starts at `origin` and runs along `direction`, so
    // its parameter is the world height.
    const glm::vec3 offset = glm::vec3{x, 0.0f, z} - center;
    float enter = -std::numeric_limits<float>::infinity();
    float leave = std::numeric_limits<float>::infinity();
    glm::vec3 topNormal{0.0f, 1.0f, 0.0f};
    for (int i = 0; i < 3; ++i) {
        const float origin = glm::dot(axes[i], offset);
        const float direction = axes[i].y;
        // A line parallel to a pair of faces is between them for its whole length or not at all.
        if (std::abs(direction) < 1e-6f) {
            if (std::abs(origin) > grownHalf[i]) return false;
            continue;
        }
        float near = (-grownHalf[i] - origin) / direction;
        float far = (grownHalf[i] - origin) / direction;
        if (near > far) std::swap(near, far);
        enter = std::max(enter, near);
        // The line leaves the box through the nearest far face, so that face, its normal turned
        // upwards, is the top.
        if (far < leave) {
            leave = far;
            topNormal = direction > 0.0f ? axes[i] : -axes[i];
        }
        if (enter > leave) return false;
    }
    column = {enter, leave, topNormal.y >= minTopNormalY_};
    return true;
}

} // namespace engine::nav
