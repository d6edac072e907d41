/*
 * Checks the effect that grows an element from a small scale to its own scale when its object
 * becomes active. The fixture prepares a hidden prompt, so a test starts the effect with
 * setActive(true), steps frames and reads the width or local scale. The scale set before the
 * component is added is the one the effect must end on.
 */
#include "engine/ui/UiAppear.h"

#include "UiFixture.h"
#include "engine/reflect/ClassRegistry.h"
#include "support/NoRefs.h"

namespace {

using engine::UiAppear;

class UiAppearTest : public ui_test::UiFixture {
protected:
    // The prompt is 80 wide and scaled by 1.5, so it measures 120 when fully grown. It is left
    // inactive so that a test can change the effect's settings before the first showing.
    UiAppearTest() : prompt_(element("HandPrompt", {{600, 300}, {680, 380}})) {
        prompt_.transform().setLocalScale({1.5f, 1.5f, 1.0f});
        appear_ = &prompt_.addComponent<UiAppear>();
        prompt_.setActive(false);
    }

    float width() const { return prompt_.getComponent<engine::RectTransform>()->canvasRect().size().x; }

    engine::GameObject& prompt_;
    UiAppear* appear_ = nullptr;
};

TEST_F(UiAppearTest, GrowsToItsSizeOverTheDurationInRealTimeEvenWhilePaused) {
    engine_->time().setTimeScale(0.0f);
    prompt_.setActive(true);
    EXPECT_FLOAT_EQ(width(), 80.0f * 1.5f * UiAppear::kDefaultFromScale) << "shown small at once";
    float before = width();
    // Stopping half a frame short keeps rounding in the summed time from adding or losing a pass.
    // A duration of 12 frames would give 11 passes here, and the step after the loop would finish
    // the growth.
    for (float shown = kFrame; shown < UiAppear::kDefaultDuration - 0.5f * kFrame; shown += kFrame) {
        step();
        EXPECT_GT(width(), before) << shown << " s in";
        EXPECT_LT(width(), 120.0f) << shown << " s in";
        before = width();
    }
    step();
    EXPECT_FLOAT_EQ(width(), 120.0f);
    EXPECT_FALSE(appear_->isPlaying());
    EXPECT_EQ(prompt_.transform().localScale(), glm::vec3(1.5f, 1.5f, 1.0f));
}

TEST_F(UiAppearTest, HiddenHalfwayItIsWholeAgainAndShowingItAgainStartsOver) {
    prompt_.setActive(true);
    step(3);
    prompt_.setActive(false);
    // Hiding part way must restore the full scale, not leave the prompt at the size it had
    // reached.
    EXPECT_EQ(prompt_.transform().localScale(), glm::vec3(1.5f, 1.5f, 1.0f));
    prompt_.setActive(true);
    EXPECT_TRUE(appear_->isPlaying());
    EXPECT_FLOAT_EQ(prompt_.transform().localScale().x, 1.5f * UiAppear::kDefaultFromScale);
    stepSeconds(1.0f);
    EXPECT_EQ(prompt_.transform().localScale(), glm::vec3(1.5f, 1.5f, 1.0f));
}

TEST_F(UiAppearTest, SceneDataSetsTheStartAndTheLength) {
    const engine::ClassInfo* info = engine::ClassRegistry::instance().find("UiAppear");
    ASSERT_NE(info, nullptr);
    testing_support::NoRefs resolver;
    std::string error;
    ASSERT_TRUE(info->findField("fromScale")->read(*appear_, engine::Json(0.8f), resolver, error)) << error;
    ASSERT_TRUE(info->findField("duration")->read(*appear_, engine::Json(0.5f), resolver, error)) << error;
    prompt_.setActive(true);
    // The start is a share of the element's own scale: 1.5 * 0.8 = 1.2.
    EXPECT_FLOAT_EQ(prompt_.transform().localScale().x, 1.2f);
    stepSeconds(0.4f);
    EXPECT_TRUE(appear_->isPlaying());
    stepSeconds(0.2f);
    EXPECT_FALSE(appear_->isPlaying());
}

} // namespace
