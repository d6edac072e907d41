#pragma once

#include <glm/glm.hpp>

namespace engine {

// An axis-aligned rectangle in canvas reference pixels: origin at the top-left corner, y growing downwards
// (the way UI layouts are written).
struct UiRect {
    glm::vec2 min{0.0f};
    glm::vec2 max{0.0f};

    glm::vec2 size() const { return max - min; }
    glm::vec2 center() const { return (min + max) * 0.5f; }
    // Half-open on the far edges, so two touching buttons never both contain a point.
    bool contains(glm::vec2 point) const {
        return point.x >= min.x && point.y >= min.y && point.x < max.x && point.y < max.y;
    }
    friend bool operator==(const UiRect&, const UiRect&) = default;
};

} // namespace engine
