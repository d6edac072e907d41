#include "ProgressKeys.h"
#include "ads/GoogleAdMobController.h"
#include "ads/RewardDispatch.h"
#include "engine/store/Prefs.h"

namespace game {

namespace {

constexpr int kRewardedInterstitialCoins = 10;

} // namespace

void GoogleAdMobController::GivenRewardZelka() {
    RewardDispatch::grantPending(*this);
}

void GoogleAdMobController::OnRewardVideoCompleted(int) {
    RewardDispatch::grantPending(*this);
}

// The rewarded interstitial pays its own coins: it is not one of the videos the reward dispatch grants for.
void GoogleAdMobController::grantRewardedInterstitial() {
    prefs().setInt(keys::kCoins, prefs().getInt(keys::kCoins) + kRewardedInterstitialCoins);
    putUpMessage(obrewardgiven, rewardgivenob, "rewardgivenob");
}

} // namespace game
