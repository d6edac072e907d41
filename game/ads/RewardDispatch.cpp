#include "ads/RewardDispatch.h"

#include "ads/GoogleAdMobController.h"
#include "ads/Hints.h"
#include "ads/ResumeAfterFailed.h"
#include "enemies/DogAttack.h"
#include "engine/core/Log.h"
#include "engine/world/Engine.h"
#include "engine/store/Prefs.h"
#include "interaction/GamePlay.h"
#include "menu/Menu_S.h"

#include <string>

namespace game {

namespace {

constexpr int kPending = 1;

// Grants a pending reward on the scene's single `Owner` and clears its flag: after the grant, or before it
// when `clearFirst`.
template <class Owner, class Grant>
void grantOnOwner(int& flag, const char* flagName, const char* ownerName, Grant grant,
                  bool clearFirst = false) {
    if (flag != kPending) return;
    Owner* owner = engine::Engine::current().scenes().find<Owner>();
    if (!owner) {
        flag = 0;
        engine::Log::info(std::string("Reward dropped: ") + flagName + " is pending but this scene has no " +
                          ownerName);
        return;
    }
    if (clearFirst) {
        flag = 0;
        grant(*owner);
    } else {
        grant(*owner);
        flag = 0;
    }
}

void grantCoins() {
    if (Menu_S::menutarch != kPending) return;
    engine::Prefs& prefs = engine::Engine::current().prefs();
    prefs.setInt("Coins", prefs.getInt("Coins") + Menu_S::kCoinsPerVideo);
    Menu_S::menutarch = 0;
}

} // namespace

void RewardDispatch::grantPending(GoogleAdMobController& controller) {
    grantCoins();
    grantOnOwner<Hints>(Hints::hint_bool, "Hints.hint_bool", "Hints", [](Hints& h) { h.OnClick_Hints(); });
    grantOnOwner<ResumeAfterFailed>(ResumeAfterFailed::countdown_bool, "ResumeAfterFailed.countdown_bool",
                                    "ResumeAfterFailed",
                                    [](ResumeAfterFailed& r) { r.OnclickResumeAfterFailed(); });
    grantOnOwner<GamePlay>(GamePlay::counterBatteryLife, "GamePlay.counterBatteryLife", "GamePlay",
                           [](GamePlay& g) { g.WatchVideoToGetFreeBatteryLife(); });
    grantOnOwner<DogAttack>(DogAttack::counterGet2ndChnce, "DogAttack.counterGet2ndChnce", "DogAttack",
                            [](DogAttack& d) { d.ReversGameAtJial(); });
    grantOnOwner<Hints>(
        Hints::hint_boolChp3, "Hints.hint_boolChp3", "Hints",
        [](Hints& h) {
            engine::Log::info("Chap3 Ads");
            h.HintsChap3();
        },
        true);
    controller.putUpMessage(controller.obrewardgiven, controller.rewardgivenob, "rewardgivenob");
}

} // namespace game
