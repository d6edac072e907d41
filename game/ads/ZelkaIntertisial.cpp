/*
 * Shows an interstitial through the placement base class and asks for the next one when a show
 * completes. ShowAd logs the unit and hands over to the base's show, and onShowComplete closes the
 * loop by calling LoadAd. A load failure ends in a log line, with no retry from here.
 */
#include "ads/ZelkaIntertisial.h"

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

ZelkaIntertisial::ZelkaIntertisial() : SecondaryPlacement("Interstitial_Android", "Interstitial_iOS") {}

void ZelkaIntertisial::ShowAd() {
    engine::Log::info("Showing Ad: " + _adUnitId);
    show();
}

// Worded apart from every other failure line: the placement after a colon, the error after " - ".
void ZelkaIntertisial::onAdFailedToLoad(const std::string& placementId, engine::ads::SecondaryLoadError error,
                                        const std::string& message) {
    engine::Log::info("Error loading Ad Unit: " + placementId + " - " +
                      std::string(engine::ads::errorName(error)) + " - " + message);
}

// Neither the placement nor the completion state is looked at, so the reload follows whatever way
// the show ended.
void ZelkaIntertisial::onShowComplete(const std::string&, engine::ads::SecondaryShowCompletionState) {
    LoadAd();
}

} // namespace game
