/*
 * Lets the player step through the torches, buy one with coins and choose it, while a camera
 * glides to the torch on view. The member lerpConter holds the torch on view, and price,
 * ownership, stored choice and camera target are all derived from it. Stepping or buying ends in
 * UnlockTorch, which redraws the lock, price and buttons from the stored values.
 */
#include "Coins.h"
#include "ProgressKeys.h"
#include "ads/GoogleAdMobController.h"
#include "engine/store/Prefs.h"
#include "engine/time/Time.h"
#include "menu/Menu_S.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <string>

namespace game {
namespace {

// The rotation whose forward (+Z) points along `direction`, upright; the engine's own look-at convention.
glm::quat lookRotation(glm::vec3 direction) {
    // The direction must not be zero, as it cannot be normalised; moveTorchCamera checks this
    // before calling.
    direction = glm::normalize(direction);
    glm::vec3 up(0.0f, 1.0f, 0.0f);
    // Within about 0.8 degrees of vertical the cross product below would be close to zero and its
    // normalised result unreliable, so another up axis is used.
    if (std::abs(glm::dot(direction, up)) > 0.9999f) up = glm::vec3(0.0f, 0.0f, 1.0f);
    glm::vec3 right = glm::normalize(glm::cross(up, direction));
    // The columns are right, up and forward. For a direction of +Z, right is +X and up is +Y,
    // which gives no rotation.
    return glm::quat_cast(glm::mat3(right, glm::cross(direction, right), direction));
}

} // namespace

bool Menu_S::torchOwned(int torch) const {
    // Torch 0 is owned from the start and needs no stored flag.
    return torch == 0 || prefs().getInt(keys::torchUnlock(torch)) == 1;
}

// Unlocks nothing: it only shows whether the torch on view is owned. Its price is 50 times its
// index, so torch 3 costs 150.
void Menu_S::UnlockTorch() {
    bool owned = torchOwned(lerpConter);
    setActive(lock_, !owned);
    setActive(pricing, !owned);
    setActive(unlockTorchBtn, !owned);
    if (cnfrmUnlockBtn)
        if (auto* select = cnfrmUnlockBtn->getComponent<engine::Button>()) select->setInteractable(owned);
    if (pricingTxt) pricingTxt->text = std::to_string(kTorchPriceStep * lerpConter);
}

void Menu_S::NextTorch() {
    // Wraps round the five torches: after 4 comes 0.
    lerpConter = lerpConter + 1 > kTorchCount - 1 ? 0 : lerpConter + 1;
    UnlockTorch();
}

void Menu_S::PreviousTorch() {
    lerpConter = lerpConter - 1 < 0 ? kTorchCount - 1 : lerpConter - 1;
    UnlockTorch();
}

void Menu_S::SetUnlockTorch() {
    int price = kTorchPriceStep * lerpConter;
    int balance = prefs().getInt(keys::kCoins);
    // An exact balance is enough. For torch 2, 120 coins pay the price of 100 and leave 20.
    if (balance >= price) {
        prefs().setInt(keys::kCoins, balance - price);
        prefs().setInt(keys::torchUnlock(lerpConter), 1);
        startRoutine(SendMessage(kMsgTorchBought));
    } else {
        startRoutine(SendMessage(kMsgPurchaseRefused));
    }
    UnlockTorch();
}

void Menu_S::LightSelection() {
    prefs().setInt(keys::kLights, lerpConter);
    startRoutine(SendMessage(kMsgTorchSelected));
}

void Menu_S::CheckIfSelected() {
    if (!cnfrmUnlockBtn) return;
    engine::Transform& faces = cnfrmUnlockBtn->transform();
    bool selected = prefs().getInt(keys::kLights) == lerpConter;
    if (engine::Transform* selectFace = faces.child(0)) selectFace->gameObject().setActive(!selected);
    if (engine::Transform* selectedFace = faces.child(1)) selectedFace->gameObject().setActive(selected);
}

void Menu_S::WatchVideoToGetCoins() {
    menutarch = 1;
    if (GoogleAdMobController* ads = adController()) ads->ShowRewardedAd_GoogleAdPriority();
    coins::add(prefs(), kCoinsPerVideo);
    startRoutine(SendMessage(kMsgCoinsAdded));
}

void Menu_S::Onclick_EnemySelection(int enmySlctCont) {
    // Other numbers leave the stored choice as it was.
    if (enmySlctCont >= 1 && enmySlctCont <= 3) prefs().setInt(keys::kEnemySelection, enmySlctCont);
}

// The camera closes a frame-time fraction of the remaining way each frame, so it eases in on the torch.
void Menu_S::moveTorchCamera() {
    if (!torchCam || lerpConter < 0) return;
    auto torch = std::size_t(lerpConter);
    if (torch >= trchStyPnts.size() || torch >= trchLookPnts.size()) return;
    if (!trchStyPnts[torch] || !trchLookPnts[torch]) return;
    // Capped at 1 so that a frame longer than a second lands on the target instead of passing it.
    // A 0.02 s frame covers 2% of the way.
    float factor = std::clamp(time().deltaTime(), 0.0f, 1.0f);
    engine::Transform& camera = torchCam->transform();
    camera.setPosition(glm::mix(camera.position(), trchStyPnts[torch]->position(), factor));
    // Measured from the position just set, so the camera turns to suit where it now stands.
    glm::vec3 toLookPoint = trchLookPnts[torch]->position() - camera.position();
    if (glm::dot(toLookPoint, toLookPoint) < 1e-12f) return;
    camera.setRotation(glm::slerp(camera.rotation(), lookRotation(toLookPoint), factor));
}

} // namespace game
