/*
 * These tests cover what the player does to loose objects: picking them up, hitting them and
 * breaking them. Each test looks at an object, calls the matching hub handler, then steps time to
 * see the delayed parts, such as the drop, the freeze and the reset of the ray's reach. Breaking
 * and hitting also feed the class-wide progress counters, so chapter 1 crates give up a hidden key
 * and the chapter 2 jail door gives way after enough hits. The tests set those counters after
 * startChapter, which would otherwise overwrite them.
 */
#include "ads/Hints.h"
#include "enemies/DogAttack.h"
#include "engine/core/Log.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Scene.h"
#include "interaction/RayCastingObjects.h"
#include "interaction/support/InteractionObjectsFixture.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using engine::RigidbodyConstraints;
using game::RayCastingObjects;

namespace {

class ObjectsTest : public interaction_testing::InteractionObjectsFixture {
protected:
    static engine::Rigidbody& body(const engine::GameObject& object) {
        return object.get<engine::Rigidbody>();
    }
    engine::Rigidbody& body(const std::string& path) { return body(object(path)); }
    // Runs no frame after the tap, so a test must step before it can see the object move.
    void hitObject(const std::string& path) {
        lookAt(path);
        hub().OnClickHittingOthers();
    }
    // Steps once after the tap, so that the broken object is gone and its debris stands in the
    // scene when the test looks.
    void breakObject(const std::string& path) {
        lookAt(path);
        hub().OnClickDistructibles();
        step();
    }
    // Searches just the top level of the scene, where debris is placed, and skips objects already
    // marked as destroyed.
    std::vector<engine::GameObject*> rootsNamed(const std::string& name) {
        std::vector<engine::GameObject*> found;
        for (engine::GameObject* root : scenes().activeScene()->roots())
            if (root->name() == name && !root->isDestroyed()) found.push_back(root);
        return found;
    }
};

void expectNear(glm::vec3 actual, glm::vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

TEST_F(ObjectsTest, AnOrdinaryPickUpGoesToTheHoldPointAndDropsAFifthOfASecondLater) {
    startChapter(1);
    RayCastingObjects::swichsCounter = 2;
    engine::GameObject& bottle = object("/Bottle");
    const engine::Transform& holdPoint = object("/MainCamera/HoldPoint").transform();
    lookAt("/Bottle");
    hub().OnclickPicknDrops();

    EXPECT_EQ(bottle.transform().parent(), &object("/MainCamera").transform());
    expectNear(bottle.transform().position(), holdPoint.position());
    // The dot product of two equal unit quaternions is 1, so this checks that the bottle has
    // turned with the hold point.
    EXPECT_NEAR(glm::dot(bottle.transform().rotation(), holdPoint.rotation()), 1.0f, 1e-5f);
    EXPECT_EQ(RayCastingObjects::goInfo.get(), &bottle);
    EXPECT_FALSE(object("/HandPick").activeSelf());
    EXPECT_EQ(oneShots("click"), 1);

    // 0.15 and then 0.25 seconds after the pick-up bracket the drop at 0.2.
    stepSeconds(0.15f);
    EXPECT_EQ(bottle.transform().parent(), &object("/MainCamera").transform()) << "still held before 0.2 s";
    stepSeconds(0.1f);
    EXPECT_EQ(bottle.transform().parent(), nullptr);
    EXPECT_TRUE(body(bottle).useGravity());
    EXPECT_EQ(body(bottle).drag(), 0.0f);
    EXPECT_EQ(body(bottle).angularDrag(), 0.0f);
    // The first click came with the pick-up, the second with the drop.
    EXPECT_EQ(oneShots("click"), 2);
    const float droppedAt = bottle.transform().position().y;
    stepSeconds(0.5f);
    EXPECT_LT(bottle.transform().position().y, droppedAt - 0.5f) << "it falls from the hold point";

    // An ordinary object keeps its tag, leaves the key chain at its step and schedules no freeze,
    // in contrast to the golden key.
    EXPECT_EQ(bottle.tag(), "pickNdrops");
    EXPECT_EQ(RayCastingObjects::swichsCounter, 2);
    EXPECT_FALSE(hub().isInvoking(&RayCastingObjects::RemovingRigidBody));
    EXPECT_EQ(oneShots("key_pickup"), 0);
}

TEST_F(ObjectsTest, TheGoldenKeyBecomesAKeyAtOnceDropsAt0_2sAndFreezesAt2s) {
    startChapter(2);
    RayCastingObjects::swichsCounter = 8;
    // Switched on by hand, so that the pick-up can be seen to hide it.
    object("/HintBtn").setActive(true);
    engine::GameObject& key = object("/Key_Golden");
    lookAt("/Key_Golden");
    hub().OnclickPicknDrops();

    // The chain moves from 8 to 9 and the tag changes in the tap itself, before the key is
    // dropped.
    EXPECT_EQ(RayCastingObjects::swichsCounter, 9);
    EXPECT_EQ(key.tag(), "key1");
    // The constraints have to be off for the key to fall, and they stay off until the freeze.
    EXPECT_EQ(body(key).constraints(), RigidbodyConstraints::None);
    EXPECT_FALSE(object("/HintBtn").activeSelf());
    EXPECT_FALSE(object("/HintSparkle").activeSelf());
    EXPECT_EQ(oneShots("key_pickup"), 1);
    EXPECT_EQ(key.transform().parent(), &object("/MainCamera").transform());

    stepSeconds(0.25f);
    EXPECT_EQ(key.transform().parent(), nullptr);
    EXPECT_TRUE(body(key).useGravity());
    // The steps add up from the pick-up: 0.25 + 1.7 is 1.95 seconds, just before the freeze, and
    // another 0.1 gives 2.05, just after it.
    stepSeconds(1.7f);
    EXPECT_EQ(body(key).constraints(), RigidbodyConstraints::None) << "not yet frozen at 1.95 s";
    stepSeconds(0.1f);
    EXPECT_EQ(body(key).constraints(), RigidbodyConstraints::FreezeAll);
    // The resting place is noted after the freeze; a whole second later the key must not have
    // moved.
    const glm::vec3 restsAt = key.transform().position();
    stepSeconds(1.0f);
    expectNear(key.transform().position(), restsAt);
}

TEST_F(ObjectsTest, ASecondPickUpWithinTheDelayLeavesTheFirstHeld) {
    startChapter(1);
    engine::GameObject& bottle = object("/Bottle");
    engine::GameObject& key = object("/Key_Golden");
    lookAt("/Bottle");
    hub().OnclickPicknDrops();
    // Short of the 0.2 seconds after which the bottle would drop, so the second pick-up comes
    // while that drop is pending.
    stepSeconds(0.1f);
    lookAt("/Key_Golden");
    hub().OnclickPicknDrops();
    // Both delays are over by now, yet only the key has been let go. The bottle remains on the
    // camera.
    stepSeconds(0.5f);
    EXPECT_EQ(bottle.transform().parent(), &object("/MainCamera").transform());
    EXPECT_EQ(key.transform().parent(), nullptr);
}

TEST_F(ObjectsTest, AnEmptyLookRayPicksHitsAndBreaksNothing) {
    startChapter(1);
    // The chapter starts with 1 here and a hit sets 1 as well, so without this 0 a wrongly counted
    // hit would not show.
    RayCastingObjects::discSwicher = 0;
    lookAtNothing();
    hub().OnclickPicknDrops();
    hub().OnClickHittingOthers();
    hub().OnClickDistructibles();
    step();
    EXPECT_EQ(oneShots("click") + oneShots("wood_break"), 0);
    EXPECT_EQ(RayCastingObjects::discSwicher, 0);
    EXPECT_EQ(RayCastingObjects::rayRange, 5);
    EXPECT_EQ(RayCastingObjects::keyFondContr, 0);
    EXPECT_TRUE(object("/HandPick").activeSelf());
    EXPECT_TRUE(rootsNamed("CrateDebris").empty());
}

// From a chapter 2 capture the jail door takes six hits that only count; the seventh breaks it loose.
TEST_F(ObjectsTest, TheJailDoorGivesWayAtTheSeventhHitAndIsPushedByTheEighth) {
    struct Case {
        float tries;
        int hintsGrowth;
        bool freesSecondTryFind;
        bool freesThirdTryFind;
    };
    // The hint counter grows by 3 when 3, 2 or 1 tries are left, from 5 to 8, and stays at 5 for 4
    // and 0. Two tries left also free /Find2_0 and one try left frees /Find3_0.
    for (const Case& c : {Case{4, 0, false, false}, Case{3, 3, false, false}, Case{2, 3, true, false},
                          Case{1, 3, false, true}, Case{0, 0, false, false}}) {
        SCOPED_TRACE("tries left " + std::to_string(int(c.tries)));
        startChapter(2);
        game::DogAttack::tryLeftCounter = c.tries;
        game::Hints::additer = 5;
        // The chapter start sets this to 8, the value a door already broken loose has. It must be
        // 0 for the six counting hits to take place.
        RayCastingObjects::jail2Enabled = 0;
        RayCastingObjects::goInfoKey1 = object("/CarriedKey");
        const glm::vec3 doorAt = object("/JailDoor2").transform().position();

        for (int tap = 1; tap <= 6; ++tap) {
            hitObject("/JailDoor2");
            EXPECT_EQ(RayCastingObjects::jail2Enabled, tap);
        }
        EXPECT_EQ(oneShots("wood_break"), 6);
        // After six hits the door is still frozen, the ray keeps its normal reach and the hit
        // prompt stays, so only the counter and the sound have changed.
        EXPECT_EQ(body("/JailDoor2").constraints(), RigidbodyConstraints::FreezeAll);
        EXPECT_EQ(RayCastingObjects::rayRange, 5);
        EXPECT_TRUE(object("/HandHit").activeSelf());
        EXPECT_EQ(RayCastingObjects::discHandler, 8);
        EXPECT_FALSE(object("/HintBtn").activeSelf());

        hitObject("/JailDoor2");
        step();
        // The seventh hit takes the counter from 6 straight to 8, and the later hit no longer
        // counts an objective.
        EXPECT_EQ(RayCastingObjects::jail2Enabled, 8);
        EXPECT_EQ(RayCastingObjects::goInfoKey1.get(), nullptr) << "the carried key is destroyed";
        EXPECT_EQ(RayCastingObjects::discHandler, 9);
        EXPECT_EQ(body("/JailDoor2").constraints(), RigidbodyConstraints::None);
        EXPECT_TRUE(object("/HintBtn").activeSelf());
        EXPECT_EQ(game::Hints::additer, 5 + c.hintsGrowth);
        EXPECT_EQ(body("/Find2_0").constraints() == RigidbodyConstraints::None, c.freesSecondTryFind);
        EXPECT_EQ(body("/Find3_0").constraints() == RigidbodyConstraints::None, c.freesThirdTryFind);
        // The seventh hit frees the door without pushing it, so it still stands where it was.
        expectNear(object("/JailDoor2").transform().position(), doorAt);

        // From here on the door acts like any loose object: the reach goes to 100, the prompt goes
        // away and the door is pushed.
        hitObject("/JailDoor2");
        EXPECT_EQ(RayCastingObjects::rayRange, 100);
        EXPECT_FALSE(object("/HandHit").activeSelf());
        stepSeconds(0.2f);
        EXPECT_GT(object("/JailDoor2").transform().position().z, doorAt.z) << "pushed away from the player";
        EXPECT_EQ(RayCastingObjects::discHandler, 9);
    }
}

TEST_F(ObjectsTest, AHitPushesTheObjectAndStretchesTheLookRayFor0_7s) {
    startChapter(1);
    // Zeroed so that the 1 expected after the hit must come from the hit.
    RayCastingObjects::discSwicher = 0;
    const float bucketZ = object("/Bucket").transform().position().z;
    hitObject("/Bucket");
    EXPECT_EQ(RayCastingObjects::discSwicher, 1);
    EXPECT_EQ(RayCastingObjects::rayRange, 100);
    EXPECT_FALSE(object("/HandHit").activeSelf());
    EXPECT_EQ(oneShots("wood_break"), 1);
    stepSeconds(0.4f);
    EXPECT_GT(object("/Bucket").transform().position().z, bucketZ);

    // This hit comes at 0.4 seconds. The first hit's reset is due at 0.7 and the second's at 1.1,
    // because a new hit does not cancel the earlier reset.
    hitObject("/Bucket");
    stepSeconds(0.35f);
    EXPECT_EQ(RayCastingObjects::rayRange, 5) << "the first hit's reset comes first";
    // Stretched again by hand, as the first reset has already restored 5 and the second would
    // otherwise leave no trace. The next step ends at 1.15 seconds, past its due time.
    RayCastingObjects::rayRange = 100;
    stepSeconds(0.4f);
    EXPECT_EQ(RayCastingObjects::rayRange, 5) << "and the second hit's follows 0.7 s after it";
}

TEST_F(ObjectsTest, AHitOnAnObjectWithoutARigidBodyMovesNothing) {
    startChapter(1);
    const glm::vec3 ragAt = object("/Rag").transform().position();
    hitObject("/Rag");
    // The reach is stretched and later restored even though there is no body to push.
    EXPECT_EQ(RayCastingObjects::rayRange, 100);
    stepSeconds(0.8f);
    expectNear(object("/Rag").transform().position(), ragAt);
    EXPECT_EQ(RayCastingObjects::rayRange, 5);
}

TEST_F(ObjectsTest, ChapterOnesFourthBreakDropsTheHiddenKey) {
    startChapter(1);
    RayCastingObjects::swichsCounter = 1;
    for (int crate = 1; crate <= 5; ++crate) {
        SCOPED_TRACE("break " + std::to_string(crate));
        const std::string path = "/Crate" + std::to_string(crate);
        const engine::Transform& pose = object(path).transform();
        // Copied by value before the break, because the crate and its transform are gone
        // afterwards.
        const glm::vec3 position = pose.position();
        const glm::quat rotation = pose.rotation();
        breakObject(path);

        EXPECT_EQ(scenes().findByPath(path), nullptr);
        EXPECT_EQ(RayCastingObjects::keyFondContr, crate);
        EXPECT_EQ(oneShots("wood_break"), crate);
        // Debris from earlier crates stays, so the count equals the number of breaks and the last
        // one found is taken as the newest.
        const auto debris = rootsNamed("CrateDebris");
        ASSERT_EQ(debris.size(), std::size_t(crate));
        expectNear(debris.back()->transform().position(), position);
        // The absolute value is needed because a quaternion and its negative describe the same
        // rotation.
        EXPECT_NEAR(std::abs(glm::dot(debris.back()->transform().rotation(), rotation)), 1.0f, 1e-5f);
        // The third break reveals /Dev6 and the fourth /Dev7, the key. Only the fourth plays the
        // key sound and sets the chain to step 3, from 1 in this test.
        EXPECT_EQ(object("/Dev6").activeSelf(), crate >= 3);
        EXPECT_EQ(object("/Dev7").activeSelf(), crate >= 4);
        EXPECT_EQ(oneShots("key_pickup"), crate >= 4 ? 1 : 0);
        if (crate < 4) {
            EXPECT_EQ(RayCastingObjects::swichsCounter, 1);
        } else if (crate == 4) {
            EXPECT_EQ(RayCastingObjects::swichsCounter, 3);
            // Step 4 differs from the 3 set by the fourth break, so a fifth break that dropped the
            // key again would be noticed.
            RayCastingObjects::swichsCounter = 4; // the player takes the key
        }
    }
    EXPECT_EQ(RayCastingObjects::swichsCounter, 4) << "the fifth break changes nothing";
    EXPECT_TRUE(rootsNamed("BottleShards").empty());
}

TEST_F(ObjectsTest, NoKeyDropsOnceTheHintHasRevealedIt) {
    startChapter(1);
    // The chapter starts this at 1; with 0 the fourth break leaves the key hidden and the step at
    // 2. The find of the third break is not affected.
    RayCastingObjects::stopKeyCounter = 0;
    RayCastingObjects::swichsCounter = 2;
    for (int crate = 1; crate <= 4; ++crate)
        breakObject("/Crate" + std::to_string(crate));
    EXPECT_TRUE(object("/Dev6").activeSelf());
    EXPECT_FALSE(object("/Dev7").activeSelf());
    EXPECT_EQ(RayCastingObjects::swichsCounter, 2);
    EXPECT_EQ(oneShots("key_pickup"), 0);
}

TEST_F(ObjectsTest, OnlyChapterOneHidesFindsInItsBreakablesAndChapterThreeBreaksIntoItsOwnDebris) {
    for (int chapter : {2, 3}) {
        SCOPED_TRACE("chapter " + std::to_string(chapter));
        startChapter(chapter);
        for (int crate = 1; crate <= 4; ++crate)
            breakObject("/Crate" + std::to_string(crate));
        EXPECT_FALSE(object("/Dev6").activeSelf());
        EXPECT_FALSE(object("/Dev7").activeSelf());
        // Both chapters begin at step 6, and four breaks leave it there.
        EXPECT_EQ(RayCastingObjects::swichsCounter, 6);
        EXPECT_EQ(rootsNamed(chapter == 3 ? "BottleShards" : "CrateDebris").size(), 4u);
        EXPECT_TRUE(rootsNamed(chapter == 3 ? "CrateDebris" : "BottleShards").empty());
    }
}

TEST_F(ObjectsTest, ABreakWithoutItsDebrisTemplateSaysWhichIsMissingAndStillBreaks) {
    startChapter(3);
    // Leaves only element 0, while chapter 3 takes its debris from element 1. The missing template
    // is logged, but the crate still goes and the break still counts.
    hub().distructibles.resize(1);
    breakObject("/Crate1");
    EXPECT_TRUE(engine::Log::contains("/Hub: RayCastingObjects.distructibles: element 1 is missing"));
    EXPECT_EQ(scenes().findByPath("/Crate1"), nullptr);
    EXPECT_EQ(RayCastingObjects::keyFondContr, 1);
}

} // namespace
