#pragma once

#include "engine/nav/NavBakeInput.h"

struct rcHeightfield;
class rcContext;

namespace engine::nav {

// Writes boxes into a Recast heightfield as solid columns. Recast rasterizes triangles as thin shells, so a
// closed box made of triangles leaves walkable floor inside it; a column per cell, from the box's bottom
// to its top, keeps the inside solid and lets erosion keep agents off its sides.
class SolidBoxRasterizer {
public:
    SolidBoxRasterizer(rcContext& context, rcHeightfield& field, float maxSlopeDegrees, int mergeThreshold);

    void rasterize(const NavBakeInput::Box& box, unsigned char topArea);

private:
    struct Column {
        float bottom;
        float top;
        bool walkableTop;
    };
    // Where the vertical line through (x, z) enters and leaves the box, grown by half a cell across so
    // that a wall thinner than a cell still fills every cell it touches.
    bool columnThrough(float x, float z, const glm::mat3& axes, glm::vec3 grownHalf, glm::vec3 center,
                       Column& column) const;

    rcContext& context_;
    rcHeightfield& field_;
    float minTopNormalY_;
    int mergeThreshold_;
};

} // namespace engine::nav
