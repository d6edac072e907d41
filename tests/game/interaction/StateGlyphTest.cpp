/*
 * Checks how an object's colour picks one of three shapes: a cross for off, a ring for the middle
 * state and a tick for on. The table case calls the colour rule directly, while the others load
 * the miniature chapter, change a material or press a control, and then look at which shape is
 * active. Apart from the Refresh case they run a frame in between, since the glyph follows a new
 * colour on the next step.
 */
#include "interaction/StateGlyph.h"

#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "interaction/JailGlowBtns.h"
#include "interaction/support/InteractionObjectsFixture.h"

#include <gtest/gtest.h>
#include <string>

using game::StateGlyph;
using State = game::StateGlyph::State;

namespace {

class StateGlyphTest : public interaction_testing::InteractionObjectsFixture {
protected:
    StateGlyph& glyphOn(const std::string& path) { return object(path).get<StateGlyph>(); }
    // Exactly one shape stands, and it is the one for `state`.
    void expectShows(const StateGlyph& glyph, State state) {
        EXPECT_EQ(glyph.shown(), state);
        for (State each : {State::Off, State::Middle, State::On}) {
            // ASSERT_NE returns from this helper alone, so a missing shape ends these checks but
            // the calling case goes on.
            ASSERT_NE(glyph.glyph(each), nullptr);
            EXPECT_EQ(glyph.glyph(each)->activeSelf(), each == state) << glyph.glyph(each)->name();
        }
    }
};

TEST_F(StateGlyphTest, TheColourDecidesTheShape) {
    struct Case {
        glm::vec4 colour;
        State state;
    };
    // Neither exact strength nor alpha decides: {0, 180, 0, 1} and {0, 200, 0, 0.5} are both On.
    // Without a single leading channel the answer is Off, as for white, black and the tie {0, 2,
    // 2}.
    for (const Case& c :
         {Case{{180, 0, 0, 1}, State::Off}, Case{{0, 0, 180, 1}, State::Middle},
          Case{{0, 200, 0, 0.5f}, State::On}, Case{{0, 180, 0, 1}, State::On}, Case{{1, 1, 1, 1}, State::Off},
          Case{{0, 0, 0, 1}, State::Off}, Case{{0, 2, 2, 1}, State::Off}})
        EXPECT_EQ(StateGlyph::stateOf(c.colour), c.state)
            << c.colour.r << " " << c.colour.g << " " << c.colour.b;
}

TEST_F(StateGlyphTest, AGlowSwitchShowsACrossUntilItIsLitThenATick) {
    startChapter(1);
    StateGlyph& glyph = glyphOn("/Glow Switch");
    expectShows(glyph, State::Off);
    lookAt("/Glow Switch");
    hub().OnclickGlowBtns();
    step();
    expectShows(glyph, State::On);
}

TEST_F(StateGlyphTest, AJailButtonShowsCrossRingAndTickThroughItsCycle) {
    startChapter(1);
    // This case hands the button over through the hub's `hhtht1` and makes no lookAt call.
    hub().hhtht1 = object("/JB1");
    auto& lock = object("/JailLock").get<game::JailGlowBtns>();
    StateGlyph& glyph = glyphOn("/JB1");
    // The state is read after each press: the first lands on Off, and the fourth returns there,
    // which shows that the cycle wraps.
    for (State expected : {State::Off, State::Middle, State::On, State::Off}) {
        lock.OnclickB_Jail_GlowBtns1();
        step();
        expectShows(glyph, expected);
    }
}

TEST_F(StateGlyphTest, TheGlowCountsBeforeTheSurfaceColour) {
    startChapter(1);
    StateGlyph& glyph = glyphOn("/JB3");
    engine::Material& material = object("/JB3").get<engine::MeshRenderer>().material();
    material.setColor({0.2f, 0.3f, 0.8f, 1});
    step();
    {
        SCOPED_TRACE("a blue-grey plate that glows red is off");
        expectShows(glyph, State::Off);
    }
    material.setColor(engine::Material::kEmissionColor, {0, 180, 0, 1});
    step();
    expectShows(glyph, State::On);
}

TEST_F(StateGlyphTest, RefreshShowsTheNewStateAtOnce) {
    startChapter(1);
    StateGlyph& glyph = glyphOn("/JB2");
    object("/JB2").get<engine::MeshRenderer>().material().setColor(engine::Material::kEmissionColor,
                                                                   {0, 0, 180, 1});
    glyph.Refresh();
    expectShows(glyph, State::Middle);
}

// The shape keeps its size on a flat, narrow switch plate, and never stops the look ray.
TEST_F(StateGlyphTest, TheGlyphKeepsItsSizeOnAScaledObjectAndHasNoCollider) {
    startChapter(1);
    engine::GameObject& plate = scenes().activeScene()->createObject("Plate");
    // The uneven scale has to be cancelled on each axis: for a size of 0.2 the shape needs factors
    // of 2, 0.5 and 4 against 0.1, 0.4 and 0.05.
    plate.transform().setLocalScale({0.1f, 0.4f, 0.05f});
    plate.addComponent<engine::MeshRenderer>().setMaterials({engine::Material({0, 200, 0, 1})});
    auto& glyph = plate.addComponent<StateGlyph>();
    glyph.size = 0.2f;
    step();
    expectShows(glyph, State::On);
    const glm::vec3 scale = glyph.glyph(State::On)->transform().lossyScale();
    EXPECT_NEAR(scale.x, 0.2f, 1e-5f);
    EXPECT_NEAR(scale.y, 0.2f, 1e-5f);
    EXPECT_NEAR(scale.z, 0.2f, 1e-5f);
    EXPECT_TRUE(plate.getComponentsInChildren<engine::Collider>(true).empty());
    // The cross is hidden here because the plate is green, so `true` is needed to count renderers
    // on inactive objects.
    EXPECT_FALSE(glyph.glyph(State::Off)->getComponentsInChildren<engine::MeshRenderer>(true).empty());
}

} // namespace
