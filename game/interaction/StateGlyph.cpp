/*
 * Turns the colour a material glows with into a cross, ring or tick made of thin boxes. The first
 * Refresh, which Start calls, builds all three shapes as children; from then on Update rereads the
 * colour each frame and switches children on and off only when the state changes. The numeric
 * value of State is the index into the glyph array, so the enum and the array size must stay in
 * step.
 */
#include "interaction/StateGlyph.h"

#include "engine/reflect/ClassRegistry.h"
#include "engine/scene/Scene.h"

#include <cmath>
#include <glm/gtc/constants.hpp>
#include <initializer_list>
#include <utility>

namespace game {
namespace {

const engine::ClassTable<StateGlyph> stateGlyphTable("StateGlyph", [](auto& t) {
    t.field("offset", &StateGlyph::offset);
    t.field("size", &StateGlyph::size);
    t.field("color", &StateGlyph::color);
    t.method("Refresh", &StateGlyph::Refresh);
});

// A glyph is one unit wide and drawn in its own XY plane with bars this thick and this deep.
constexpr float kBarThickness = 0.16f;
constexpr float kBarDepth = 0.05f;
constexpr float kRingRadius = 0.4f;
constexpr int kRingSegments = 8;
// Keeps the glyph's size finite on an object squashed flat along one axis.
constexpr float kSmallestScale = 1e-4f;

using Stroke = std::pair<glm::vec2, glm::vec2>;

// Lays one box along a stroke: the stroke's middle is its position, atan2 turns its X axis onto
// the stroke, and the length sets its X scale. The cross's stroke from (-0.4, -0.4) to (0.4, 0.4)
// gives centre (0, 0), 45 degrees and about 1.13 + 0.08 = 1.21.
void addBar(engine::GameObject& glyph, const Stroke& stroke, const engine::Material& look) {
    const glm::vec2 along = stroke.second - stroke.first;
    const glm::vec2 centre = (stroke.first + stroke.second) * 0.5f;
    engine::GameObject& bar = glyph.scene().createObject("Bar", &glyph.transform());
    bar.transform().setLocalPosition({centre, 0.0f});
    bar.transform().setLocalRotation(glm::angleAxis(std::atan2(along.y, along.x), glm::vec3(0, 0, 1)));
    // The bars overlap by their thickness, so the strokes of a shape join without gaps.
    bar.transform().setLocalScale({glm::length(along) + kBarThickness * 0.5f, kBarThickness, kBarDepth});
    auto& renderer = bar.addComponent<engine::MeshRenderer>();
    renderer.setMesh(engine::MeshRef::builtin(engine::MeshShape::Box));
    renderer.setMaterials({look});
}

std::vector<Stroke> strokesOf(StateGlyph::State state) {
    switch (state) {
    case StateGlyph::State::Off:
        return {{{-0.4f, -0.4f}, {0.4f, 0.4f}}, {{-0.4f, 0.4f}, {0.4f, -0.4f}}};
    case StateGlyph::State::On:
        return {{{-0.45f, 0.0f}, {-0.12f, -0.35f}}, {{-0.12f, -0.35f}, {0.48f, 0.42f}}};
    case StateGlyph::State::Middle:
        break;
    }
    // Middle leaves the switch and lands here. Each chord ends where the next begins and the last
    // closes the circle; the first runs from (0.4, 0) to about (0.28, 0.28).
    std::vector<Stroke> ring;
    const float step = glm::two_pi<float>() / float(kRingSegments);
    for (int i = 0; i < kRingSegments; ++i) {
        const float from = step * float(i);
        const float to = from + step;
        ring.push_back({kRingRadius * glm::vec2(std::cos(from), std::sin(from)),
                        kRingRadius * glm::vec2(std::cos(to), std::sin(to))});
    }
    return ring;
}

const char* nameOf(StateGlyph::State state) {
    switch (state) {
    case StateGlyph::State::Off:
        return "Glyph Off";
    case StateGlyph::State::Middle:
        return "Glyph Middle";
    case StateGlyph::State::On:
        return "Glyph On";
    }
    return "Glyph";
}

// The glow is what the switches change; a material without one shows its main colour.
glm::vec4 glowOf(const engine::Material& material) {
    return material.hasColor(engine::Material::kEmissionColor) ? material.emissionColor() : material.color();
}

} // namespace

// The comparisons are strict, so a tie for the strongest channel falls through to Off: (0, 1, 1)
// is Off, while (0.5, 0.5, 0.9) is still Middle.
StateGlyph::State StateGlyph::stateOf(glm::vec4 colour) {
    if (colour.g > colour.r && colour.g > colour.b) return State::On;
    if (colour.b > colour.r && colour.b > colour.g) return State::Middle;
    return State::Off;
}

void StateGlyph::Start() {
    Refresh();
}

void StateGlyph::Update() {
    if (!renderer_) return;
    const State state = stateOf(glowOf(renderer_->material()));
    if (state != shown_) show(state);
}

void StateGlyph::Refresh() {
    if (!built_) build();
    if (renderer_) show(stateOf(glowOf(renderer_->material())));
}

void StateGlyph::build() {
    // Keeps a repeated Refresh from adding a second set of children. The renderer is looked up
    // only in this one pass, so one added to the object later is not picked up.
    built_ = true;
    renderer_ = gameObject().getComponent<engine::MeshRenderer>();
    engine::Material look(color);
    look.setColor(engine::Material::kEmissionColor, color);
    // Dividing by the world scale cancels it: on an object of scale 2, a size of 0.12 becomes a
    // local 0.06. The scale is read only here, so rescaling the object later rescales its glyphs
    // too.
    const glm::vec3 ownScale = glm::max(glm::abs(transform().lossyScale()), glm::vec3(kSmallestScale));
    for (State state : {State::Off, State::Middle, State::On}) {
        engine::GameObject& glyph = gameObject().scene().createObject(nameOf(state), &transform());
        glyph.transform().setLocalPosition(offset);
        glyph.transform().setLocalScale(glm::vec3(size) / ownScale);
        for (const Stroke& stroke : strokesOf(state))
            addBar(glyph, stroke, look);
        glyphs_[std::size_t(state)] = glyph;
    }
    // Leaves one shape visible even on an object without a renderer, where Refresh and Update
    // change nothing and the cross stays.
    show(State::Off);
}

void StateGlyph::show(State state) {
    shown_ = state;
    for (State each : {State::Off, State::Middle, State::On})
        if (engine::GameObject* glyph = glyphs_[std::size_t(each)].get()) glyph->setActive(each == state);
}

} // namespace game
