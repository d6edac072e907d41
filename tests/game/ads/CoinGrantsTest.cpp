// Coins granted to a balance at the top of the stored 32-bit range stay at the top: a wrapped sum would
// leave the player in debt.
#include "Coins.h"
#include "ads/support/AdSceneFixture.h"
#include "engine/scene/Scene.h"
#include "menu/Menu_S.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>

namespace {

constexpr std::int32_t kTop = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kBottom = std::numeric_limits<std::int32_t>::min();

// The sum is clamped at both ends: kTop - 49 plus 50 would be one past the top and stays at kTop,
// while kBottom plus -1 stays at kBottom. A balance in debt still adds normally, -20 plus 50
// giving 30.
TEST(Coins, ASumHoldsWithinTheStoredRange) {
    const struct {
        std::int32_t balance, amount, sum;
    } cases[] = {
        {0, 50, 50},
        {kTop - 51, 50, kTop - 1},
        {kTop - 50, 50, kTop},
        {kTop - 49, 50, kTop},
        {kTop, 10, kTop},
        {kTop, kTop, kTop},
        {-20, 50, 30},
        {kBottom, -1, kBottom},
    };
    for (const auto& c : cases)
        EXPECT_EQ(game::coins::saturatingSum(c.balance, c.amount), c.sum) << c.balance << " + " << c.amount;
}

class CoinGrantsTest : public game_testing::AdSceneFixture {};

TEST_F(CoinGrantsTest, EveryGrantOfCoinsNearTheTopStopsThere) {
    const struct {
        const char* name;
        std::function<void()> grant;
    } grants[] = {
        {"the menu video's reward",
         [this] {
             // Marks the menu's coin reward as pending; the dispatch pays only for a flag equal to
             // 1.
             game::Menu_S::menutarch = 1;
             controller().GivenRewardZelka();
         }},
        {"the rewarded interstitial",
         [this] {
             controller().ShowRewardedInterstitialAd();
             // The reward follows the ad, so time has to pass before the balance is read.
             stepSeconds(2.1f + 3.2f);
         }},
        {"the menu's watch-video button",
         [this] {
             scenes().activeScene()->createObject("Menu").addComponent<game::Menu_S>().WatchVideoToGetCoins();
         }},
    };
    startMenu();
    for (const auto& g : grants) {
        // Set afresh for each grant, with room for only 3 more coins: a grant of 50 would
        // overshoot by 47 and must land exactly on kTop.
        prefs().setInt("Coins", kTop - 3);
        g.grant();
        EXPECT_EQ(coins(), kTop) << g.name;
    }
}

} // namespace
