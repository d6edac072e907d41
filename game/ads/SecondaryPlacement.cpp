/*
 * Chooses a placement once in Awake, then hands it to the secondary network on each load and show,
 * with this object as listener. Awake has to run first, or _adUnitId still holds its earlier
 * value. While the ad networks are not running, choosing, loading and showing do nothing and
 * report no error.
 */
#include "ads/SecondaryPlacement.h"

#include "engine/ads/AdNetworks.h"
#include "engine/core/Log.h"

#include <utility>

namespace game {

SecondaryPlacement::SecondaryPlacement(std::string androidPlacement, std::string iosPlacement)
    : androidPlacement_(std::move(androidPlacement)), iosPlacement_(std::move(iosPlacement)) {}

std::optional<std::string> SecondaryPlacement::forPlatform(const std::string& android,
                                                           const std::string& ios) {
    // Tested before current() is used, as in load() and show().
    if (!engine::ads::AdNetworks::running()) return std::nullopt;
    using engine::ads::RuntimePlatform;
    switch (engine::ads::AdNetworks::current().platform()) {
    case RuntimePlatform::Android:
    case RuntimePlatform::WindowsEditor:
        return android;
    case RuntimePlatform::Ios:
        return ios;
    case RuntimePlatform::Desktop:
        return std::nullopt;
    }
    // Reached only by a value outside the listed cases, which then counts as having no placement.
    return std::nullopt;
}

// The placement comes from the class, not from its fields: the fields only hold their defaults.
void SecondaryPlacement::Awake() {
    // Without a placement for the platform, _adUnitId keeps what it held.
    if (auto placement = forPlatform(androidPlacement_, iosPlacement_)) _adUnitId = *placement;
}

void SecondaryPlacement::LoadAd() {
    // Logged before the running check in load(), so the line does not prove that a request went
    // out.
    engine::Log::info("Loading Ad: " + _adUnitId);
    load();
}

void SecondaryPlacement::load() {
    if (engine::ads::AdNetworks::running())
        engine::ads::AdNetworks::current().secondary().load(_adUnitId, *this);
}

void SecondaryPlacement::show() {
    if (engine::ads::AdNetworks::running())
        engine::ads::AdNetworks::current().secondary().show(_adUnitId, *this);
}

void SecondaryPlacement::onAdLoaded(const std::string&) {}

// A failed load is logged and not retried here.
void SecondaryPlacement::onAdFailedToLoad(const std::string& placementId,
                                          engine::ads::SecondaryLoadError error, const std::string& message) {
    engine::Log::info("Error loading Ad Unit " + placementId + ": " +
                      std::string(engine::ads::errorName(error)) + " - " + message);
}

void SecondaryPlacement::onShowStart(const std::string&) {}

void SecondaryPlacement::onShowClick(const std::string&) {}

void SecondaryPlacement::onShowComplete(const std::string&, engine::ads::SecondaryShowCompletionState) {}

void SecondaryPlacement::onShowFailure(const std::string& placementId, engine::ads::SecondaryShowError error,
                                       const std::string& message) {
    engine::Log::info("Error showing Ad Unit " + placementId + ": " +
                      std::string(engine::ads::errorName(error)) + " - " + message);
}

} // namespace game
