// The door-1 chase: the runner of the chosen variant, the chase camera and the timeline to the laugh.
#include "enemies/support/EnemyRoomFixture.h"

namespace {

using game::Chase_n_Punch_Script;

class ChaseAndPunchTest : public game_testing::EnemyRoomFixture {
protected:
    glm::vec3 at(const std::string& path) { return object(path).transform().position(); }
};

// Variant 2's runner is shown and carries the camera, which also glides to its follow point: the motions
// add up. Variants 1 and 3 run visibly from the start, with the camera gliding and looking, and only laugh.
TEST_F(ChaseAndPunchTest, TheRunnerOfEachVariantRunsThenPunchesOrNotAndLaughs) {
    for (int variant : {1, 2, 3}) {
        startRoom(variant, 1);
        EXPECT_EQ(Chase_n_Punch_Script::camlerpCont, 0);
        const std::string runner = "/Runner" + std::to_string(variant);
        engine::GameObject& camera = object("/Device1");
        const glm::vec3 runnerFrom = at(runner);
        const glm::vec3 follow = at("/Follow" + std::to_string(variant));
        const float cameraFrom = glm::distance(camera.transform().position(), follow);
        chase().Enable_CameraLerp();
        EXPECT_TRUE(object(runner).activeSelf()) << variant;
        EXPECT_EQ(camera.transform().parent() == &object(runner).transform(), variant == 2) << variant;
        stepSeconds(2.9f);
        EXPECT_EQ(Chase_n_Punch_Script::camlerpCont, 1) << variant;
        // 1.5 units a second along its forward axis (south).
        EXPECT_NEAR(glm::distance(at(runner), runnerFrom), 1.5f * 2.9f, 0.1f) << variant;
        EXPECT_LT(at(runner).z, runnerFrom.z) << variant;
        if (variant != 2) {
            EXPECT_LT(glm::distance(camera.transform().position(), follow), 0.05f * cameraFrom) << variant;
        }
        const glm::vec3 look = at("/Look" + std::to_string(variant)) - camera.transform().position();
        EXPECT_GT(glm::dot(glm::normalize(look), camera.transform().forward()), 0.999f) << variant;
        stepSeconds(0.2f);
        EXPECT_EQ(Chase_n_Punch_Script::camlerpCont, 0) << variant;
        EXPECT_EQ(playing(runner, "Zombie Punching"), variant == 2) << variant;
        const glm::vec3 stopped = at(runner);
        stepSeconds(1.3f);
        EXPECT_FALSE(playing(runner, "Laughing")) << variant;
        stepSeconds(0.2f);
        EXPECT_TRUE(playing(runner, "Laughing")) << variant;
        EXPECT_EQ(at(runner), stopped) << variant;
        for (int other = 1; other <= 3; ++other)
            if (other != variant) {
                EXPECT_FALSE(playing("/Runner" + std::to_string(other), "Laughing"))
                    << variant << " " << other;
            }
    }
}

TEST_F(ChaseAndPunchTest, WhileGameTimeStandsStillTheRunnerAndCameraStandAndTheStepsWait) {
    startRoom(1, 1);
    chase().Enable_CameraLerp();
    step();
    const glm::vec3 runner = at("/Runner1");
    const glm::vec3 camera = at("/Device1");
    engine_->time().setTimeScale(0.0f);
    stepSeconds(5.0f);
    EXPECT_EQ(at("/Runner1"), runner);
    EXPECT_EQ(at("/Device1"), camera);
    EXPECT_EQ(Chase_n_Punch_Script::camlerpCont, 1);
}

TEST_F(ChaseAndPunchTest, TheAnimationEventMakesAnyRunnerCarryTheCamera) {
    startRoom(3, 1);
    engine::GameObject& camera = object("/Device1");
    chase().EnablingPunchHitCamAnim();
    EXPECT_EQ(camera.transform().parent(), &object("/Runner3").transform());
}

} // namespace
