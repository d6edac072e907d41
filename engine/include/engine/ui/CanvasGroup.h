#pragma once

#include "engine/scene/Component.h"

#include <glm/glm.hpp>

namespace engine {

class GameObject;

// Fades and switches a whole branch of the UI at once. `alpha` multiplies the colour of every graphic on
// this object and below it, children included, and nested groups multiply; with `interactable` off no button
// in the branch can be pressed (by a pointer or a key); with `blocksRaycasts` off pointers pass through every
// graphic of the branch to what lies behind. A disabled group does nothing.
//
// Like a graphic, a group also carries the tint a button's colour transition lays over it, kept apart from
// `alpha` so that a fade and a button changing state never overwrite each other: a button whose target
// graphic heads a group tints the whole group (a veil and everything drawn on it, say).
class CanvasGroup final : public Component {
public:
    bool interactable = true;
    bool blocksRaycasts = true;

    float alpha() const { return alpha_; }
    // Clamped to 0..1 (a NaN reads as clear).
    void setAlpha(float alpha);

    glm::vec4 tint() const { return tint_; }
    void setTint(glm::vec4 tint) { tint_ = tint; }
    // What the group multiplies its graphics' colours by: the tint, its alpha times the group's.
    glm::vec4 shownColor() const { return {glm::vec3(tint_), tint_.a * alpha_}; }

    // Whether every live group on `object` and above it, up to its canvas, lets buttons be pressed.
    static bool allowsInteraction(const GameObject& object);

private:
    float alpha_ = 1.0f;
    glm::vec4 tint_{1.0f};
};

} // namespace engine
