/*
 * Turns points into signed distances, one function object per shape. The primitives measure a
 * point against their own geometry. The combinators hold copies of other shapes, call them at the
 * same point and merge the answers with min, max or abs, so shapes nest freely.
 */
#include "Shapes.h"

#include <algorithm>
#include <cmath>

namespace icon_gen {

Shape circle(glm::vec2 centre, float radius) {
    return [=](glm::vec2 p) { return glm::length(p - centre) - radius; };
}

Shape roundedBox(glm::vec2 centre, glm::vec2 halfSize, float cornerRadius) {
    return [=](glm::vec2 p) {
        // Folding by abs leaves one quadrant to measure. With half size (0.2, 0.1) and corner
        // 0.05, a point 0.3 to the right of the centre gives q = (0.15, -0.05), so the distance is
        // 0.15 - 0.05 = 0.1.
        const glm::vec2 q = glm::abs(p - centre) - halfSize + cornerRadius;
        return glm::length(glm::max(q, 0.0f)) + std::min(std::max(q.x, q.y), 0.0f) - cornerRadius;
    };
}

Shape capsule(glm::vec2 a, glm::vec2 b, float radius) {
    return [=](glm::vec2 p) {
        const glm::vec2 pa = p - a, ba = b - a;
        // The clamp rounds the ends; a and b must differ, or this divides zero by zero.
        const float along = glm::clamp(glm::dot(pa, ba) / glm::dot(ba, ba), 0.0f, 1.0f);
        return glm::length(pa - ba * along) - radius;
    };
}

// The nearest edge gives the distance; crossings of a ray to the right give the side.
Shape polygon(std::vector<glm::vec2> corners) {
    return [corners = std::move(corners)](glm::vec2 p) {
        float nearest = glm::dot(p - corners[0], p - corners[0]);
        float side = 1.0f;
        for (std::size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++) {
            const glm::vec2 edge = corners[j] - corners[i], w = p - corners[i];
            const glm::vec2 off = w - edge * glm::clamp(glm::dot(w, edge) / glm::dot(edge, edge), 0.0f, 1.0f);
            nearest = std::min(nearest, glm::dot(off, off));
            const bool above = p.y >= corners[i].y,
                       below = p.y<corners[j].y, left = edge.x * w.y> edge.y * w.x;
            if ((above && below && left) || (!above && !below && !left)) side = -side;
        }
        return side * std::sqrt(nearest);
    };
}

Shape unite(std::initializer_list<Shape> shapes) {
    return [parts = std::vector<Shape>(shapes)](glm::vec2 p) {
        // Needs at least one shape in the list.
        float d = parts.front()(p);
        for (std::size_t i = 1; i < parts.size(); ++i)
            d = std::min(d, parts[i](p));
        return d;
    };
}

Shape cut(Shape from, Shape hole) {
    // Negating the hole swaps its inside and outside, so max keeps what lies in `from` but not in
    // the hole.
    return [=](glm::vec2 p) { return std::max(from(p), -hole(p)); };
}

Shape intersect(Shape a, Shape b) {
    return [=](glm::vec2 p) { return std::max(a(p), b(p)); };
}

Shape outline(Shape shape, float width) {
    return [=](glm::vec2 p) { return std::abs(shape(p)) - 0.5f * width; };
}

} // namespace icon_gen
