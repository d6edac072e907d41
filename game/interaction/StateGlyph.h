#pragma once

#include "engine/render/MeshRenderer.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"

#include <array>
#include <glm/glm.hpp>

namespace game {

// Shows the state of a glow switch, an indicator or a jail button as a shape as well as a colour, for
// players who cannot tell red from green. It reads the glow of its object's first material (its emission
// colour, or its main colour when it has none) every frame and shows one of three glyphs, built as its
// children from the engine's box mesh: a cross while the colour leans red (off, not yet pressed), a ring
// while it leans blue (a jail button's middle step), a tick while it leans green (lit, on). The glyphs have
// no collider, so the look ray passes them by.
//
// Scene fields:
//   offset - where the glyph stands in the object's own space, on the face the player sees (default: just
//            in front of a unit box's -Z face).
//   size   - the glyph's width in scene units, whatever the object's scale.
//   color  - the glyph's colour; it is also its emission, so values above 1 make it read in a dark room.
// Method Refresh shows the shape for the current colour at once, without waiting for the next frame.
class StateGlyph : public engine::Behaviour {
public:
    enum class State { Off, Middle, On };

    glm::vec3 offset{0.0f, 0.0f, -0.55f};
    float size = 0.12f;
    glm::vec4 color{4.0f, 4.0f, 4.0f, 1.0f};

    void Start() override;
    void Update() override;
    void Refresh();

    // The state a material colour shows: the strongest of red, green and blue; a tie reads as off.
    static State stateOf(glm::vec4 colour);
    State shown() const { return shown_; }
    // The child that draws that state's shape (null before the glyphs are built).
    engine::GameObject* glyph(State state) const { return glyphs_[std::size_t(state)].get(); }

private:
    void build();
    void show(State state);

    engine::Handle<engine::MeshRenderer> renderer_;
    std::array<engine::Handle<engine::GameObject>, 3> glyphs_;
    State shown_ = State::Off;
    bool built_ = false;
};

} // namespace game
