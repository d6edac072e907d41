#pragma once

#include <functional>
#include <glm/glm.hpp>
#include <initializer_list>
#include <vector>

namespace icon_gen {

// A shape as a signed distance: negative inside, positive outside, in the icon's units (its height is 1,
// y down). Distances rather than masks give every edge the same soft pixel at any icon size.
using Shape = std::function<float(glm::vec2)>;

Shape circle(glm::vec2 centre, float radius);
Shape roundedBox(glm::vec2 centre, glm::vec2 halfSize, float cornerRadius);
// A stroke of the given radius from a to b, round at both ends.
Shape capsule(glm::vec2 a, glm::vec2 b, float radius);
// Any simple polygon, its corners in order.
Shape polygon(std::vector<glm::vec2> corners);

Shape unite(std::initializer_list<Shape> shapes);
Shape cut(Shape from, Shape hole);
Shape intersect(Shape a, Shape b);
// The outline of a shape, `width` wide, centred on its edge.
Shape outline(Shape shape, float width);

} // namespace icon_gen
