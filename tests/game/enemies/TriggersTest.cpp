// The volumes and the look that react to where the player is: the dog yard, the hunters' arming volumes,
// the segments that swap parts of the house, and the suspense objects that vanish while the camera shakes.
#include "chapters/Chapter3Handler.h"
#include "enemies/DogAttack.h"
#include "enemies/EnableDist.h"
#include "enemies/SuddenSuspence.h"
#include "enemies/dogAreaAmb.h"
#include "engine/core/Log.h"
#include "engine/render/CameraShake.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleBurst.h"
#include "engine/scene/GameObject.h"
#include "engine/world/SceneManager.h"
#include "interaction/RayCastingObjects.h"
#include "support/GameFixture.h"

#include <glm/gtx/norm.hpp>

namespace {

constexpr glm::vec3 kInTheYard{0.0f, 0.0f, 18.0f};
constexpr glm::vec3 kFrontGarden{-2.0f, 0.0f, -24.0f};
constexpr glm::vec3 kStoreroom{7.0f, -4.0f, -7.0f};
constexpr glm::vec3 kInEV2a{3.5f, 0.0f, -7.0f};
const char* const kDoll = "/Ch1Root/Triggers/S1/RagDoll";
const char* const kDollPrompt = "/GameCanvas/PlayScreen/suspenseHand1";
const char* const kCamera = "/Player/MainCamera";

class TriggersTest : public game_testing::GameFixture {
protected:
    void placePlayer(glm::vec3 at) {
        object("/Player").transform().setPosition(at);
        step(2);
    }
    void lookAt(const std::string& path) {
        ASSERT_EQ(run("lookat \"" + path + "\""), R"({"ok":true})");
        step();
    }
    bool shown(const std::string& path) { return object(path).activeSelf(); }
    // Past the intro: the play screen with its prompts is up.
    void startPlaying() {
        startChapter(1);
        ASSERT_EQ(run("tap /GameCanvas/SkipBtn"), R"({"ok":true})");
        stepSeconds(1.0f);
    }
};

TEST_F(TriggersTest, TheYardReArmsTheHuntersEveryStepAndMovesTheObjectiveOnOnce) {
    startChapter(2);
    game::RayCastingObjects::swichsCounter = 9;
    const int objective = game::RayCastingObjects::discHandler;
    placePlayer(kInTheYard);
    EXPECT_EQ(game::DogAttack::ActivationDistance, 3);
    EXPECT_EQ(game::RayCastingObjects::discHandler, objective + 1);

    // An arming volume's later reset is overridden while the player stays.
    game::DogAttack::ActivationDistance = -1;
    step(2);
    EXPECT_EQ(game::DogAttack::ActivationDistance, 3);

    placePlayer(kFrontGarden);
    EXPECT_EQ(game::DogAttack::ActivationDistance, -1);
    placePlayer(kInTheYard);
    step(10);
    EXPECT_EQ(game::RayCastingObjects::discHandler, objective + 1) << "re-entering does not move it on again";

    // After the golden key the yard no longer overrides the range.
    game::dogAreaAmb::reduceActDist4dog = 0;
    game::DogAttack::ActivationDistance = 2;
    step(2);
    EXPECT_EQ(game::DogAttack::ActivationDistance, 2);
}

TEST_F(TriggersTest, TheYardMovesNoObjectiveOnInChapter1) {
    startChapter(1);
    game::RayCastingObjects::swichsCounter = 9;
    const int objective = game::RayCastingObjects::discHandler;
    placePlayer(kInTheYard);
    EXPECT_EQ(game::RayCastingObjects::discHandler, objective);
    EXPECT_EQ(game::dogAreaAmb::dischndlrchanger, 1);
}

TEST_F(TriggersTest, AnArmingVolumeArmsTheHuntersForThreeSeconds) {
    startChapter(2);
    EXPECT_EQ(game::DogAttack::ActivationDistance, -1);
    placePlayer(kInEV2a);
    EXPECT_EQ(game::DogAttack::ActivationDistance, 3);
    stepSeconds(2.8f);
    EXPECT_EQ(game::DogAttack::ActivationDistance, 3);
    stepSeconds(0.3f);
    EXPECT_EQ(game::DogAttack::ActivationDistance, -1);
}

// Either way across, and on entering as on leaving, each volume shows the floor ahead and hides the other.
TEST_F(TriggersTest, ASegmentShowsItsPartAndHidesTheOtherWhicheverWayThePlayerCrosses) {
    struct Crossing {
        const char* volume;
        glm::vec3 inside;
        glm::vec3 outside;
        const char* shownGroup;
        const char* hiddenGroup;
    };
    const Crossing crossings[] = {
        {"SG-B", {0, 0, 7.5}, {-1.5, 0, 7.5}, "GroundFloorWestClutter", "UpperFloorClutter"},
        {"SG-A", {1, 3.5, 6}, {-0.5, 3.5, 6}, "UpperFloorClutter", "GroundFloorWestClutter"},
    };
    startChapter(2);
    const std::string groups = "/Ch2Root/Triggers/";
    for (const Crossing& c : crossings) {
        SCOPED_TRACE(c.volume);
        for (bool enteringFirst : {true, false}) {
            object(groups + c.shownGroup).setActive(false);
            object(groups + c.hiddenGroup).setActive(true);
            placePlayer(enteringFirst ? c.outside : c.inside);
            placePlayer(enteringFirst ? c.inside : c.outside);
            EXPECT_TRUE(shown(groups + c.shownGroup));
            EXPECT_FALSE(shown(groups + c.hiddenGroup));
            object(groups + c.shownGroup).setActive(false);
            object(groups + c.hiddenGroup).setActive(true);
            placePlayer(enteringFirst ? c.outside : c.inside);
            EXPECT_TRUE(shown(groups + c.shownGroup)) << "the second crossing acts alike";
            EXPECT_FALSE(shown(groups + c.hiddenGroup));
        }
    }
}

TEST_F(TriggersTest, TheJailRoomSegmentHidesTheIntroPropsForGood) {
    startChapter(1);
    const std::string groups = "/Ch1Root/Triggers/";
    EXPECT_TRUE(shown(groups + "FrontGardenIntroProps"));
    placePlayer({-11.5f, -4.0f, -0.8f});
    placePlayer({-11.5f, -4.0f, -3.0f});
    EXPECT_FALSE(shown(groups + "FrontGardenIntroProps"));
    EXPECT_TRUE(shown(groups + "CellarClutter"));
}

// Only the look at its own marked object shows the prompt; looking into nothing keeps it, and only another
// tag hides it.
TEST_F(TriggersTest, TheSuspensePromptFollowsTheLookAtItsOwnObject) {
    startPlaying();
    placePlayer(kStoreroom);
    EXPECT_FALSE(shown(kDollPrompt));
    lookAt(kDoll);
    EXPECT_TRUE(shown(kDollPrompt));

    // Teleported and turned in one frame, so no look ray in between meets the garden's ground.
    object("/Player").transform().setPosition(kFrontGarden);
    lookAt("/Markers/EndPoint1");
    EXPECT_TRUE(shown(kDollPrompt)) << "nothing within reach: the prompt keeps its state";

    placePlayer(kStoreroom);
    lookAt("/Ch1Root/Storeroom/Crate4");
    EXPECT_FALSE(shown(kDollPrompt));

    // Another watcher's code on the same object: this watcher leaves its prompt as it is.
    object(kDoll).transform().child(1)->gameObject().setName("portrait");
    lookAt(kDoll);
    EXPECT_FALSE(shown(kDollPrompt));
}

TEST_F(TriggersTest, ATapMakesTheObjectVanishInABurstWhileTheCameraShakes) {
    startPlaying();
    placePlayer(kStoreroom);
    lookAt(kDoll);
    engine::GameObject& doll = object(kDoll);
    const glm::vec3 dollAt = doll.transform().position();
    engine::Transform& camera = object(kCamera).transform();
    const glm::vec3 cameraRest = camera.localPosition();

    ASSERT_EQ(run(std::string("tap ") + kDollPrompt), R"({"ok":true})");
    EXPECT_FALSE(shown(kDollPrompt)) << "hidden at once";
    EXPECT_EQ(doll.tag(), "Untagged");
    EXPECT_FALSE(doll.get<engine::MeshRenderer>().enabled());
    auto& shake = object(kCamera).get<engine::CameraShake>();
    EXPECT_TRUE(shake.enabled());
    const auto bursts = scenes().findAll<engine::ParticleBurst>();
    ASSERT_EQ(bursts.size(), 1u);
    EXPECT_LT(glm::distance2(bursts[0]->transform().position(), dollAt), 1e-6f);

    step();
    EXPECT_TRUE(shake.isShaking());
    lookAt(kDoll);
    EXPECT_FALSE(shown(kDollPrompt)) << "the untagged object no longer brings the prompt back";

    stepSeconds(3.0f);
    EXPECT_FALSE(shake.enabled());
    EXPECT_EQ(camera.localPosition(), cameraRest);
    EXPECT_FALSE(shown(kDollPrompt));

    stepSeconds(5.0f);
    EXPECT_TRUE(scenes().findAll<engine::ParticleBurst>().empty()) << "the burst goes 8 s after the tap";
    EXPECT_NE(scenes().findByPath(kDoll), nullptr);
    stepSeconds(1.0f);
    EXPECT_EQ(scenes().findByPath(kDoll), nullptr) << "the object goes 9 s after the tap";
}

TEST_F(TriggersTest, ATapWithNothingLookedAtOnlyLogs) {
    startChapter(1);
    engine::Log::clear();
    auto& watcher = object("/Ch1Root/Triggers/S1").get<game::SuddenSuspence>();
    watcher.hit = {};
    watcher.CallSuspense();
    EXPECT_TRUE(engine::Log::contains("Null e oye!!!"));
    EXPECT_FALSE(object(kCamera).get<engine::CameraShake>().enabled());
    EXPECT_EQ(object(kDoll).tag(), "Suspense");
}

// Chapter 3's pendulum passing an arming volume drags the monster to the volume's place and runs the drop:
// never while a fade or a cut-scene hides the play screen, and only once.
class PendulumVolumeTest : public game_testing::GameFixture {
protected:
    void SetUp() override {
        useScenes(testScenes("enemies/triggers"));
        load("Pendulum");
        engine::GameObject& controller = *scenes().findByPath("/GameController");
        controller.addComponent<game::Chapter3Handler>().enemy = {nullptr, nullptr, monster()};
        step();
    }
    engine::GameObject* monster() { return scenes().findByPath("/Monster"); }
    engine::GameObject& playScreen() { return *scenes().findByPath("/Canvas/PlayScreen"); }
    // The bob swings down through the volume and back up.
    void swing() {
        engine::Transform& bob = scenes().findByPath("/Bob")->transform();
        bob.setPosition({0, 7.5f, 0});
        step(2);
        bob.setPosition({0, 20, 0});
        step(2);
    }
    static constexpr glm::vec3 kAway{10, 0, 10};
    static constexpr glm::vec3 kDragPlace{2, 0, 5};
};

TEST_F(PendulumVolumeTest, ThePendulumDragsTheMonsterOnceAndOnlyDuringPlay) {
    ASSERT_FALSE(playScreen().activeSelf()) << "hidden from the scene start until play begins";
    swing();
    EXPECT_EQ(monster()->transform().position(), kAway) << "ignored while the play screen is hidden";

    playScreen().setActive(true);
    swing();
    EXPECT_EQ(monster()->transform().position(), kDragPlace);

    monster()->transform().setPosition(kAway);
    swing();
    EXPECT_EQ(monster()->transform().position(), kAway) << "a second pass starts no second drop";
}

} // namespace
