#include "ads/ZelkaIntertisial.h"

#include "ads/SecondaryPlacement.h"
#include "engine/ads/AdNetworks.h"
#include "engine/core/Log.h"
#include "engine/reflect/ClassRegistry.h"

namespace game {

namespace {
const engine::ClassTable<ZelkaIntertisial> interstitialTable("ZelkaIntertisial", [](auto& t) {
    t.field("_androidAdUnitId", &ZelkaIntertisial::_androidAdUnitId);
    t.field("_iOsAdUnitId", &ZelkaIntertisial::_iOsAdUnitId);
    t.field("_adUnitId", &ZelkaIntertisial::_adUnitId);
    t.method("LoadAd", &ZelkaIntertisial::LoadAd);
    t.method("ShowAd", &ZelkaIntertisial::ShowAd);
});
} // namespace

void ZelkaIntertisial::Awake() {
    if (auto placement = SecondaryPlacement::forPlatform("Interstitial_Android", "Interstitial_iOS"))
        _adUnitId = *placement;
}

void ZelkaIntertisial::LoadAd() {
    engine::Log::info("Loading Ad: " + _adUnitId);
    if (engine::ads::AdNetworks::running())
        engine::ads::AdNetworks::current().secondary().load(_adUnitId, *this);
}

void ZelkaIntertisial::ShowAd() {
    engine::Log::info("Showing Ad: " + _adUnitId);
    if (engine::ads::AdNetworks::running())
        engine::ads::AdNetworks::current().secondary().show(_adUnitId, *this);
}

void ZelkaIntertisial::onAdLoaded(const std::string&) {}

void ZelkaIntertisial::onAdFailedToLoad(const std::string& placementId, engine::ads::SecondaryLoadError error,
                                        const std::string& message) {
    engine::Log::info("Error loading Ad Unit: " + placementId + " - " +
                      std::string(engine::ads::errorName(error)) + " - " + message);
}

void ZelkaIntertisial::onShowStart(const std::string&) {}

void ZelkaIntertisial::onShowClick(const std::string&) {}

void ZelkaIntertisial::onShowComplete(const std::string&, engine::ads::SecondaryShowCompletionState) {
    LoadAd();
}

void ZelkaIntertisial::onShowFailure(const std::string& placementId, engine::ads::SecondaryShowError error,
                                     const std::string& message) {
    engine::Log::info("Error showing Ad Unit " + placementId + ": " +
                      std::string(engine::ads::errorName(error)) + " - " + message);
}

} // namespace game
