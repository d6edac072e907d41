#include "Coins.h"
#include "ads/GoogleAdMobController.h"
#include "ads/RewardDispatch.h"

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
    coins::add(prefs(), kRewardedInterstitialCoins);
    putUpMessage(obrewardgiven, rewardgivenob, "rewardgivenob");
}

} // namespace game
