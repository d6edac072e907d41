#pragma once

#include "engine/scene/Component.h"

#include <glm/glm.hpp>

namespace engine {

// What images and texts share: a colour, whether the element catches pointers, and the tint a button's
// colour transition lays over it. The tint is kept apart from `color` so that game code setting a colour
// and a button changing state never overwrite each other.
class Graphic : public Component {
public:
    glm::vec4 color{1.0f};
    bool raycastTarget = true;

    glm::vec4 tint() const { return tint_; }
    void setTint(glm::vec4 tint) { tint_ = tint; }
    // The colour it is drawn with.
    glm::vec4 shownColor() const { return color * tint_; }

protected:
    Graphic() = default;

private:
    glm::vec4 tint_{1.0f};
};

// Registers the shared fields in the table of a class derived from Graphic.
template <class Table> void describeGraphicFields(Table& t) {
    t.field("color", &Graphic::color);
    t.field("raycastTarget", &Graphic::raycastTarget);
}

} // namespace engine
