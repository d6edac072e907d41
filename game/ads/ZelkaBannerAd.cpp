/*
 * Drives the secondary network's banner from one scene object: Start fixes the ad unit and
 * position, then loading, showing and hiding go straight to the network's banner. Start must run
 * before a load or show, because both pass _adUnitId, which is empty until then. The network is
 * called only while the ad networks are running.
 */
#include "ads/ZelkaBannerAd.h"

#include "engine/ads/AdNetworks.h"
#include "engine/core/Log.h"
#include "engine/reflect/ClassRegistry.h"

namespace game {

namespace {
const engine::ClassTable<ZelkaBannerAd> bannerTable("ZelkaBannerAd", [](auto& t) {
    t.field("_bannerPosition", &ZelkaBannerAd::_bannerPosition);
    t.field("_androidAdUnitId", &ZelkaBannerAd::_androidAdUnitId);
    t.field("_iOSAdUnitId", &ZelkaBannerAd::_iOSAdUnitId);
    t.field("_adUnitId", &ZelkaBannerAd::_adUnitId);
    t.method("LoadBanner", &ZelkaBannerAd::LoadBanner);
    t.method("ShowBannerAd", &ZelkaBannerAd::ShowBannerAd);
    t.method("HideBannerAd", &ZelkaBannerAd::HideBannerAd);
});
} // namespace

void ZelkaBannerAd::Start() {
    _adUnitId = _androidAdUnitId;
    if (engine::ads::AdNetworks::running())
        engine::ads::AdNetworks::current().secondary().banner().setPosition(_bannerPosition);
}

void ZelkaBannerAd::LoadBanner() {
    if (!engine::ads::AdNetworks::running()) return;
    // A failed load is only logged and not retried from here; the other callback is empty, so
    // showing takes a separate ShowBannerAd call.
    engine::ads::AdNetworks::current().secondary().banner().load(
        _adUnitId,
        {[] {}, [](const std::string& message) { engine::Log::info("Banner Error: " + message); }});
}

void ZelkaBannerAd::ShowBannerAd() {
    if (engine::ads::AdNetworks::running())
        engine::ads::AdNetworks::current().secondary().banner().show(_adUnitId, {[] {}, [] {}, [] {}});
}

void ZelkaBannerAd::HideBannerAd() {
    if (engine::ads::AdNetworks::running()) engine::ads::AdNetworks::current().secondary().banner().hide();
}

} // namespace game
