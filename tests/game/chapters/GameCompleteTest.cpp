/*
 * Checks how chapter 2 is completed at the car. Setting the static finalDist arms the point; the
 * player coming within that distance, or a Player-tagged collider entering the volume, then clears
 * the chapter. A clear disarms the point, records the unlock, pays 100 coins, silences sources 0
 * to 10 and runs timed panels that end in the menu. finalDist and counter are statics that outlive
 * a scene, so each test starts from a fresh chapter load, which resets them.
 */
#include "chapters/GameComplete.h"

#include "ProgressKeys.h"
#include "chapters/support/ChapterObjectsFixture.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/Scene.h"
#include "engine/store/Prefs.h"
#include "engine/world/SceneManager.h"
#include "interaction/FadeManager.h"

#include <array>
#include <gtest/gtest.h>
#include <string>

using game::GameComplete;

namespace {

// The car's completion point stands at (40, 100, 40).
constexpr glm::vec3 kCar{40, 100, 40};

class GameCompleteTest : public chapters_testing::ChapterObjectsFixture {
protected:
    void SetUp() override {
        startChapter(2);
        game::FadeManager::fadeIn = 0;
    }
    GameComplete& completion() { return object("/CarTrigger").get<GameComplete>(); }
    void placePlayer(glm::vec3 position) { object("/Player").transform().setPosition(position); }
    // Calls the trigger handler directly and leaves the visitor where it stands, so the volume is
    // tested apart from the distance check.
    void enter(const std::string& visitor) {
        completion().OnTriggerEnter(object("/" + visitor).get<engine::BoxCollider>());
    }
    int coins() { return prefs().getInt(game::keys::kCoins); }
    bool cleared() { return prefs().getInt(game::keys::chapterUnlock(2)) == 1; }
    std::string sceneName() { return scenes().activeScene()->name(); }
    // The closing panel on screen, -1 for none, -2 for more than one.
    int panelShown() {
        int shown = -1;
        // The first active panel gives its index and a second one turns the result into -2, where
        // it stays. Panels 6 and 7 together give 6 and then -2.
        for (int panel = 0; panel <= 8; ++panel)
            if (object("/Panel" + std::to_string(panel)).activeSelf()) shown = shown == -1 ? panel : -2;
        return shown;
    }
};

TEST_F(GameCompleteTest, ClearingPaysSilencesAndRunsThePanelsToTheMenu) {
    auto& lastSource = object("/Source11").get<engine::AudioSource>();
    // Switched on first, so that finding it on after the clear shows that it was left alone.
    lastSource.setEnabled(true);
    GameComplete::finalDist = 2;
    placePlayer(kCar + glm::vec3(0, 0, 1.5f));
    step();

    EXPECT_EQ(GameComplete::finalDist, -1);
    EXPECT_TRUE(cleared());
    EXPECT_EQ(coins(), 100);
    EXPECT_FALSE(object("/Disc").activeSelf());
    for (int source = 0; source <= 10; ++source)
        EXPECT_FALSE(object("/Source" + std::to_string(source)).get<engine::AudioSource>().enabled())
            << "source " << source;
    EXPECT_TRUE(lastSource.enabled()) << "only sources 0 to 10 fall silent";
    EXPECT_FALSE(object("/PlayScreen").activeSelf());
    EXPECT_EQ(game::FadeManager::fadeIn, 1);

    struct Moment {
        float at;
        int panel;
        int counter;
    };
    // Times count from the clear, and the loop steps by the difference, for example 5 s from 0.5
    // to 5.5. The counter reaches 1 by panel 7 and 2 once panel 8 has closed.
    const std::array<Moment, 5> timeline{
        {{0.5f, 6, 0}, {5.5f, -1, 0}, {8.5f, 7, 1}, {11.5f, 8, 1}, {14.5f, -1, 2}}};
    float now = 0.0f;
    for (const Moment& moment : timeline) {
        SCOPED_TRACE("at " + std::to_string(moment.at) + " s");
        stepSeconds(moment.at - now);
        now = moment.at;
        EXPECT_EQ(panelShown(), moment.panel);
        EXPECT_EQ(GameComplete::counter, moment.counter);
        EXPECT_EQ(sceneName(), "Levels");
    }
    stepSeconds(17.5f - now);
    EXPECT_EQ(sceneName(), "Menu");
    EXPECT_EQ(coins(), 100);
}

TEST_F(GameCompleteTest, OnlyAnArmedPointClearsWithinItsDistance) {
    struct Case {
        const char* name;
        int finalDist;
        glm::vec3 offset;
        bool clears;
    };
    // The limit is inclusive: 2.0 away clears and 2.01 does not. A distance is never negative, so
    // -1 keeps the point shut even at distance 0.
    const std::array<Case, 5> cases{{{"disarmed, standing on it", -1, {0, 0, 0}, false},
                                     {"armed, exactly 2 away", 2, {2, 0, 0}, true},
                                     {"armed, 1 away", 2, {0, 1, 0}, true},
                                     {"armed, just beyond 2", 2, {0, 0, 2.01f}, false},
                                     {"armed, far away", 2, {-40, 0, -42}, false}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startChapter(2);
        // The unlock is kept in the prefs and survives the reload, so without this the case after
        // a clearing one would look cleared.
        prefs().setInt(game::keys::chapterUnlock(2), 0);
        // Set after startChapter, because the scene start disarms the point.
        GameComplete::finalDist = c.finalDist;
        placePlayer(kCar + c.offset);
        step();
        EXPECT_EQ(cleared(), c.clears);
        EXPECT_EQ(GameComplete::finalDist, c.clears ? -1 : c.finalDist);
    }
}

TEST_F(GameCompleteTest, TheSceneStartDisarmsAPointLeftArmedByAnEarlierPlay) {
    // Set on the running scene, so the reload below has something to reset.
    GameComplete::finalDist = 2;
    GameComplete::counter = 2;
    startChapter(2);
    EXPECT_EQ(GameComplete::finalDist, -1);
    EXPECT_EQ(GameComplete::counter, 0);
    EXPECT_FALSE(cleared());
}

// The volume once cleared the chapter on every entry, armed or not: a walk to the car before the last door
// finished it, and each further entry paid again and started another run of panels.
TEST_F(GameCompleteTest, TheVolumeClearsOnlyOnceAndOnlyAfterArming) {
    enter("Walker");
    step();
    EXPECT_FALSE(cleared()) << "an entry before the last door step";

    GameComplete::finalDist = 2;
    enter("Stranger");
    EXPECT_FALSE(cleared()) << "an entry by something not tagged Player";

    enter("Walker");
    EXPECT_TRUE(cleared());
    EXPECT_EQ(coins(), 100);

    stepSeconds(1.0f);
    enter("Walker");
    // 1 s and 13.5 s make 14.5 s after the first entry, the moment when a single run has counted
    // to 2 and shows no panel.
    stepSeconds(13.5f);
    EXPECT_EQ(coins(), 100);
    EXPECT_EQ(GameComplete::counter, 2) << "a second run of panels would have counted further";
    EXPECT_EQ(panelShown(), -1);
}

} // namespace
