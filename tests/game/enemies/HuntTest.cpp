// The hunter's frame: roam, chase and catch by the class-wide thresholds, the item it keeps from view, and
// what a catch sets going.
#include "enemies/randommove.h"
#include "enemies/support/HuntSceneFixture.h"
#include "engine/anim/Animation.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Rigidbody.h"

namespace {

using game::DogAttack;
using State = DogAttack::HuntState;

// Nothing is loaded here: each test calls startChapter before using these accessors, which look
// the dog up afresh each time. That leaves a test free to change the shared thresholds before the
// start.
class HuntTest : public game_testing::HuntSceneFixture {
protected:
    engine::NavMeshAgent& agent() { return object("/Dog").get<engine::NavMeshAgent>(); }
    game::randommove& wandering() { return object("/Dog").get<game::randommove>(); }
    engine::Animation& clips() { return object("/Dog").get<engine::Animation>(); }
    engine::RigidbodyConstraints constraints() {
        return object("/Dog").get<engine::Rigidbody>().constraints();
    }
};

struct HuntCase {
    const char* name;
    // In whole metres; -1 turns the hunter off, since no distance is that small.
    int activationDistance;
    float playerDistance;
    State expected;
};

class HuntStateTest : public HuntTest, public ::testing::WithParamInterface<HuntCase> {};

TEST_P(HuntStateTest, TheHunterRoamsChasesOrCatchesByDistance) {
    const HuntCase& c = GetParam();
    startChapter(1);
    // This threshold is static, so the row's value replaces whatever the start or an earlier test
    // left in it.
    DogAttack::ActivationDistance = c.activationDistance;
    playerAt(c.playerDistance);
    step();

    EXPECT_EQ(dog().huntState(), c.expected);
    const bool roaming = c.expected == State::Roaming;
    // The wandering script and the hunt take turns: the script is on while the hunter roams and
    // off once it chases or catches.
    EXPECT_EQ(wandering().enabled(), roaming);
    // With four tries a hunter in range switches its agent off.
    EXPECT_EQ(agent().enabled(), roaming);
    if (roaming) {
        EXPECT_FLOAT_EQ(agent().speed(), DogAttack::kRoamSpeed);
    }
    if (roaming) {
        EXPECT_TRUE(clips().isPlaying("walk"));
    }
    if (!roaming) {
        EXPECT_EQ(constraints(), engine::RigidbodyConstraints::FreezeAll);
    }
    if (c.expected == State::Chasing) {
        EXPECT_TRUE(clips().isPlaying("run"));
        // One frame at 60 a second brings the hunter nearer by a sixtieth of the chase speed. The
        // agent is off and the body frozen by then, so neither of them does the moving.
        EXPECT_NEAR(dogToPlayer(), c.playerDistance - DogAttack::kChaseSpeed / 60.0f, 1e-3f);
    }
    const bool caught = c.expected == State::Caught;
    // A catch sets the shared catch distance to -1, which no later distance can be within, and
    // takes one try, from 4 to 3. A chase or a roam leaves both as they were.
    EXPECT_FLOAT_EQ(DogAttack::attackDist, caught ? -1.0f : DogAttack::kAttackDistance);
    EXPECT_FLOAT_EQ(DogAttack::tryLeftCounter, caught ? 3.0f : 4.0f);
}

// Both limits include their own value: exactly 3.0 m chases and exactly 2.5 m catches. With the
// range at -1 even a distance of 0 keeps the hunter roaming.
INSTANTIATE_TEST_SUITE_P(Hunt, HuntStateTest,
                         ::testing::Values(HuntCase{"FarPlayer", 3, 10.0f, State::Roaming},
                                           HuntCase{"NeverActiveCloseBy", -1, 0.5f, State::Roaming},
                                           HuntCase{"NeverActiveAtTheSameSpot", -1, 0.0f, State::Roaming},
                                           HuntCase{"JustInRange", 3, 2.9f, State::Chasing},
                                           HuntCase{"AtTheRangeItself", 3, 3.0f, State::Chasing},
                                           HuntCase{"WithinTheCatch", 3, 2.4f, State::Caught},
                                           HuntCase{"AtTheCatchItself", 3, 2.5f, State::Caught}),
                         [](const auto& info) { return std::string(info.param.name); });

// Activation is measured from `animalForDist`, the catch from `_me`.
TEST_F(HuntTest, ActivationAndTheCatchAreMeasuredFromTheirOwnPoints) {
    startChapter(1);
    engine::GameObject& far = scene().createObject("Far");
    far.transform().setPosition(object("/Dog").transform().position() + glm::vec3(0.0f, 0.0f, 20.0f));
    DogAttack::ActivationDistance = 3;

    // The player is put 2 m from the dog, near enough for a catch, but at least 18 m from the
    // point the catch is now measured from, so the hunter gets no further than the chase.
    dog()._me = far.transform();
    playerAt(2.0f);
    step();
    EXPECT_EQ(dog().huntState(), State::Chasing) << "in range of animalForDist, far from _me";

    dog()._me = object("/Dog").transform();
    // Now the points change places. The player is within the catch distance of _me, yet the hunter
    // roams and no try is spent: the range is a gate that has to be passed before a catch counts.
    dog().animalForDist = far.transform();
    playerAt(1.0f);
    step();
    EXPECT_EQ(dog().huntState(), State::Roaming) << "beside _me, out of range of animalForDist";
    EXPECT_FLOAT_EQ(DogAttack::tryLeftCounter, 4.0f);
}

TEST_F(HuntTest, AfterACatchTheHunterRunsOnAtThePlayerWithoutCatchingAgain) {
    startChapter(1);
    DogAttack::ActivationDistance = 3;
    playerAt(2.0f);
    step();
    ASSERT_EQ(dog().huntState(), State::Caught);
    // With fewer than three tries left the agent stays on and is only stopped.
    DogAttack::tryLeftCounter = 2.0f;
    // The catch above began with four tries and left the agent off. It is switched on again so
    // that the next frame can show it being kept on.
    agent().setEnabled(true);
    step();
    // The player is well inside 2.5 m, but the catch set the distance to -1, so the hunter chases
    // instead.
    EXPECT_EQ(dog().huntState(), State::Chasing);
    EXPECT_TRUE(agent().enabled());
    EXPECT_FLOAT_EQ(agent().speed(), 0.0f);
    stepSeconds(0.25f);
    // The hunter has closed in from about 2 m to under half a metre, and the count of tries below
    // has still not moved.
    EXPECT_LT(dogToPlayer(), 0.5f);
    EXPECT_FLOAT_EQ(DogAttack::tryLeftCounter, 2.0f);
}

TEST_F(HuntTest, TheKeyNearTheDogIsHiddenUnlessTheRangeIsOff) {
    startChapter(1);
    engine::GameObject& key = object("/K5");
    EXPECT_FALSE(key.activeSelf()) << "2 m from the dog";
    // The item range starts at 3 m, so a key at 3.5 m from the centre comes back into view.
    key.transform().setPosition(glm::vec3(3.5f, 0.0f, 0.0f));
    step();
    EXPECT_TRUE(key.activeSelf());
    key.transform().setPosition(glm::vec3(0.5f, 0.0f, 0.0f));
    // At half a metre the 3 m range would hide the key; at -1 no distance falls within it.
    DogAttack::itemIgnrDist = -1.0f;
    step();
    EXPECT_TRUE(key.activeSelf());
}

TEST_F(HuntTest, StartUpPutsTheSharedThresholdsBackAndDefaultsMeToTheHunter) {
    // These are static and outlive a scene, so the test first leaves them as a finished hunt might
    // and then expects the start to overwrite all four.
    DogAttack::attackDist = -1.0f;
    DogAttack::tryLeftCounter = 1.0f;
    DogAttack::coughtAfterKeyFond = 1;
    DogAttack::itemIgnrDist = -1.0f;
    startChapter(1);
    EXPECT_FLOAT_EQ(DogAttack::attackDist, 2.5f);
    EXPECT_FLOAT_EQ(DogAttack::tryLeftCounter, 4.0f);
    EXPECT_EQ(DogAttack::coughtAfterKeyFond, 0);
    EXPECT_FLOAT_EQ(DogAttack::itemIgnrDist, 3.0f);
    // The hunter falls back on its own transform, so the catch is measured from the dog itself.
    EXPECT_EQ(dog()._me.get(), &object("/Dog").transform());
    EXPECT_EQ(dog().mainCam.get(), &object("/Main Camera"));
    EXPECT_FALSE(object("/TriesScreen").activeSelf());
}

} // namespace
