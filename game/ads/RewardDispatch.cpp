/*
 * Walks the grant list once, reading each flag only when its turn comes, so an earlier grant can
 * still change what a later entry does.
 */
#include "ads/RewardDispatch.h"

#include "ads/GoogleAdMobController.h"
#include "engine/core/Log.h"

#include <string>

namespace game {

namespace {

constexpr int kPending = 1;

void grantOne(const RewardDispatch::Grant& reward, engine::Engine& world) {
    if (*reward.flag != kPending) return;
    if (reward.clearFirst) *reward.flag = 0;
    // A false result only adds the log line; the flag is cleared either way.
    if (!reward.grant(world))
        engine::Log::info(std::string("Reward dropped: ") + reward.flagName +
                          " is pending but this scene has no " + reward.ownerName);
    *reward.flag = 0;
}

} // namespace

void RewardDispatch::grantPending(GoogleAdMobController& controller) {
    for (const Grant& reward : grants())
        grantOne(reward, controller.world());
    controller.putUpMessage(controller.obrewardgiven, controller.rewardgivenob, "rewardgivenob");
}

} // namespace game
