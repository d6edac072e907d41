// Hunters do not walk through each other: the navigation has no crowd, so each steps out of the others.
#include "enemies/HunterSpacing.h"

#include "enemies/support/HuntSceneFixture.h"

namespace {

class HunterSpacingTest : public game_testing::HuntSceneFixture {};

TEST_F(HunterSpacingTest, HuntersThatMeetStepApartInsteadOfWalkingThroughEachOther) {
    startChapter(1);
    engine::GameObject& other = scene().createObject("OtherHunter");
    other.addComponent<game::HunterSpacing>().radius = 0.4f;
    other.transform().setPosition(object("/Dog").transform().position() + glm::vec3(0.2f, 0.0f, 0.1f));
    step(10);
    glm::vec3 apart = other.transform().position() - object("/Dog").transform().position();
    apart.y = 0.0f;
    EXPECT_GT(glm::length(apart), 0.78f);
    EXPECT_LT(glm::length(apart), 0.9f) << "pushed apart, not flung";
}

} // namespace
