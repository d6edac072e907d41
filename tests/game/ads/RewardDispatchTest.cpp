#include "ads/Hints.h"
#include "ads/ResumeAfterFailed.h"
#include "ads/support/AdSceneFixture.h"
#include "enemies/DogAttack.h"
#include "engine/core/Log.h"
#include "engine/reflect/ClassRegistry.h"
#include "engine/scene/Scene.h"
#include "interaction/GamePlay.h"
#include "menu/Menu_S.h"

#include <string>
#include <vector>

namespace {

// What each grant saw when it ran: its name, the stored coins and the six flags.
struct Grant {
    std::string name;
    int coins;
    std::vector<int> flags;
};
std::vector<Grant> grants;

std::vector<int> flagsNow() {
    return {game::Menu_S::menutarch,
            game::Hints::hint_bool,
            game::ResumeAfterFailed::countdown_bool,
            game::GamePlay::counterBatteryLife,
            game::DogAttack::counterGet2ndChnce,
            game::Hints::hint_boolChp3};
}

// `probe` is the behaviour the grant reached: the coins are read from its world.
void record(const std::string& name, const engine::Behaviour& probe) {
    grants.push_back({name, probe.prefs().getInt("Coins"), flagsNow()});
}

struct HintsProbe : game::Hints {
    void OnClick_Hints() override { record("OnClick_Hints", *this); }
    void HintsChap3() override { record("HintsChap3", *this); }
};
const engine::ClassTable<HintsProbe> hintsProbeTable("HintsProbe",
                                                     [](auto& t) { t.template inherits<game::Hints>(); });
struct ResumeProbe : game::ResumeAfterFailed {
    void OnclickResumeAfterFailed() override { record("OnclickResumeAfterFailed", *this); }
};
struct GamePlayProbe : game::GamePlay {
    void WatchVideoToGetFreeBatteryLife() override { record("WatchVideoToGetFreeBatteryLife", *this); }
};
// Registered, since the HUD's scene start schedules calls, and a scheduled call is found in the class table.
const engine::ClassTable<GamePlayProbe> gamePlayProbeTable("GamePlayProbe", [](auto& t) {
    t.template inherits<game::GamePlay>();
});
struct DogAttackProbe : game::DogAttack {
    void ReversGameAtJial() override { record("ReversGameAtJial", *this); }
};

void setEveryFlag() {
    game::Menu_S::menutarch = 1;
    game::Hints::hint_bool = 1;
    game::ResumeAfterFailed::countdown_bool = 1;
    game::GamePlay::counterBatteryLife = 1;
    game::DogAttack::counterGet2ndChnce = 1;
    game::Hints::hint_boolChp3 = 1;
}

} // namespace

class RewardDispatchTest : public game_testing::AdSceneFixture {
protected:
    RewardDispatchTest() { grants.clear(); }

    // The flag owners, as a chapter scene holds them.
    void addOwners() {
        engine::Scene& scene = *scenes().activeScene();
        scene.createObject("Hints").addComponent<HintsProbe>();
        scene.createObject("Resume").addComponent<ResumeProbe>();
        scene.createObject("GamePlay").addComponent<GamePlayProbe>();
        scene.createObject("Dog").addComponent<DogAttackProbe>();
        step();
    }
    static std::vector<std::string> grantNames() {
        std::vector<std::string> names;
        for (const Grant& grant : grants)
            names.push_back(grant.name);
        return names;
    }
};

TEST_F(RewardDispatchTest, GrantsEveryPendingRewardInOrderAndClearsTheFlags) {
    startMenu();
    addOwners();
    setEveryFlag();

    controller().GivenRewardZelka();

    EXPECT_EQ(grantNames(),
              (std::vector<std::string>{"OnClick_Hints", "OnclickResumeAfterFailed",
                                        "WatchVideoToGetFreeBatteryLife", "ReversGameAtJial", "HintsChap3"}));
    ASSERT_EQ(grants.size(), 5u);
    // Coins first; each flag is cleared after its own grant, except the chapter-3 hint's, cleared before.
    EXPECT_EQ(grants[0].coins, 50);
    EXPECT_EQ(grants[0].flags, (std::vector<int>{0, 1, 1, 1, 1, 1}));
    EXPECT_EQ(grants[3].flags, (std::vector<int>{0, 0, 0, 0, 1, 1}));
    EXPECT_EQ(grants[4].flags, (std::vector<int>{0, 0, 0, 0, 0, 0}));
    EXPECT_TRUE(engine::Log::contains("Chap3 Ads"));
    EXPECT_EQ(flagsNow(), (std::vector<int>{0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(messagesNamed("rewardgivenob"), 1);
}

TEST_F(RewardDispatchTest, OnlyTheValueOneIsPending) {
    startMenu();
    addOwners();
    game::Hints::hint_bool = 2;
    game::DogAttack::counterGet2ndChnce = -1;
    controller().OnRewardVideoCompleted(7);
    EXPECT_TRUE(grants.empty());
    EXPECT_EQ(game::Hints::hint_bool, 2);
    EXPECT_EQ(coins(), 0);
}

TEST_F(RewardDispatchTest, OnePrimaryVideoGrantsSeveralRewards) {
    startMenu();
    addOwners();
    game::Menu_S::menutarch = 1;
    game::Hints::hint_bool = 1;

    controller().ShowRewardedAd_GoogleAdPriority();
    stepSeconds(2.1f + 3.2f);

    EXPECT_EQ(coins(), 50);
    EXPECT_EQ(grantNames(), std::vector<std::string>{"OnClick_Hints"});
    EXPECT_EQ(game::Hints::hint_bool, 0);
    // The closed event's listeners fetch the next video.
    stepSeconds(1.0f);
    EXPECT_TRUE(controller().rewardedAd->isLoaded());
}

TEST_F(RewardDispatchTest, ALiveRewardMessageIsNotDuplicated) {
    startMenu();
    controller().GivenRewardZelka();
    stepSeconds(1.0f);
    controller().GivenRewardZelka();
    EXPECT_EQ(messagesNamed("rewardgivenob"), 1);
    // It removes itself after the delay; the next dispatch puts it up again.
    stepSeconds(1.1f);
    EXPECT_EQ(messagesNamed("rewardgivenob"), 0);
    EXPECT_FALSE(controller().obrewardgiven);
    controller().GivenRewardZelka();
    EXPECT_EQ(messagesNamed("rewardgivenob"), 1);
}

TEST_F(RewardDispatchTest, ARewardWhoseOwnerIsNotInTheSceneIsDropped) {
    startMenu();
    game::Menu_S::menutarch = 1;
    game::DogAttack::counterGet2ndChnce = 1;
    game::Hints::hint_boolChp3 = 1;

    controller().GivenRewardZelka();

    EXPECT_EQ(coins(), 50);
    EXPECT_EQ(game::DogAttack::counterGet2ndChnce, 0);
    EXPECT_EQ(game::Hints::hint_boolChp3, 0);
    EXPECT_TRUE(engine::Log::contains("Reward dropped: DogAttack.counterGet2ndChnce"));
    EXPECT_FALSE(engine::Log::contains("Chap3 Ads"));

    // A later chapter with a hunter is not reversed by the stale request.
    scenes().loadScene("Levels");
    step();
    addOwners();
    controller().GivenRewardZelka();
    EXPECT_TRUE(grants.empty());
}
