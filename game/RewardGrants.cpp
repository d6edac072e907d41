// The rewards a completed rewarded video pays for, listed at the game level so that the ads know none of the
// classes that own them.

#include "Coins.h"
#include "ads/Hints.h"
#include "ads/ResumeAfterFailed.h"
#include "ads/RewardDispatch.h"
#include "enemies/DogAttack.h"
#include "engine/core/Log.h"
#include "engine/world/Engine.h"
#include "interaction/GamePlay.h"
#include "menu/Menu_S.h"

#include <array>

namespace game {

namespace {

// The coins of the menu's video need no owner in the scene: they go straight to the store.
bool grantCoins(engine::Engine& world) {
    coins::add(world.prefs(), Menu_S::kCoinsPerVideo);
    return true;
}

// A grant made on the scene's single `Owner`.
template <class Owner, void (Owner::*Grant)()> bool onOwner(engine::Engine& world) {
    Owner* owner = world.scenes().find<Owner>();
    if (owner) (owner->*Grant)();
    return owner != nullptr;
}

bool chapter3Hint(engine::Engine& world) {
    Hints* hints = world.scenes().find<Hints>();
    if (!hints) return false;
    engine::Log::info("Chap3 Ads");
    hints->HintsChap3();
    return true;
}

constexpr std::array<RewardDispatch::Grant, 6> kGrants = {{
    {&Menu_S::menutarch, "Menu_S.menutarch", "Menu_S", &grantCoins},
    {&Hints::hint_bool, "Hints.hint_bool", "Hints", &onOwner<Hints, &Hints::OnClick_Hints>},
    {&ResumeAfterFailed::countdown_bool, "ResumeAfterFailed.countdown_bool", "ResumeAfterFailed",
     &onOwner<ResumeAfterFailed, &ResumeAfterFailed::OnclickResumeAfterFailed>},
    {&GamePlay::counterBatteryLife, "GamePlay.counterBatteryLife", "GamePlay",
     &onOwner<GamePlay, &GamePlay::WatchVideoToGetFreeBatteryLife>},
    {&DogAttack::counterGet2ndChnce, "DogAttack.counterGet2ndChnce", "DogAttack",
     &onOwner<DogAttack, &DogAttack::ReversGameAtJial>},
    {&Hints::hint_boolChp3, "Hints.hint_boolChp3", "Hints", &chapter3Hint, true},
}};

} // namespace

std::span<const RewardDispatch::Grant> RewardDispatch::grants() {
    return kGrants;
}

} // namespace game
