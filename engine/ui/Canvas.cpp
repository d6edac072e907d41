/*
 * Relates the screen size in pixels to the layout size of a canvas. The scale factor is worked out
 * afresh from the current sizes when asked for, and rect() divides the screen by it.
 */
#include "engine/ui/Canvas.h"
#include "engine/world/Engine.h"

#include "engine/reflect/ClassRegistry.h"
#include "engine/ui/UiSystem.h"

#include <cmath>

namespace engine {

static const ClassTable<Canvas> canvasTable("Canvas", [](auto& t) {
    t.field("sortingOrder", &Canvas::sortingOrder);
    t.field("referenceResolution", &Canvas::referenceResolution);
    t.field("matchWidthOrHeight", &Canvas::matchWidthOrHeight);
});

float Canvas::scaleFactor() const {
    // A size of zero or less has no usable ratio or logarithm, so the scale falls back to 1.
    if (referenceResolution.x <= 0.0f || referenceResolution.y <= 0.0f) return 1.0f;
    if (screenSize_.x <= 0.0f || screenSize_.y <= 0.0f) return 1.0f;
    // Blending in log space keeps a window twice as wide and half as tall at the same scale at 0.5.
    const float byWidth = std::log2(screenSize_.x / referenceResolution.x);
    // With a 1000x1000 reference and a 2000x500 screen the logs are 1 and -1: matching 0 gives
    // scale 2, matching 1 gives 0.5, and 0.5 gives 1.
    const float byHeight = std::log2(screenSize_.y / referenceResolution.y);
    return std::exp2(byWidth + (byHeight - byWidth) * matchWidthOrHeight);
}

void Canvas::setScreenSize(glm::vec2 pixels) {
    screenSize_ = pixels;
}

UiRect Canvas::rect() const {
    return {{0.0f, 0.0f}, screenSize_ / scaleFactor()};
}

void Canvas::onEnabled() {
    if (const UiSystem* system = world().system<UiSystem>()) screenSize_ = system->screenSize();
}

} // namespace engine
