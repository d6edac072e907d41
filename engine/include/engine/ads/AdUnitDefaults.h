#pragma once

#include <string>
#include <vector>

namespace engine::ads {

// The identifiers a build ships with when nothing else is configured: the primary network's public test ad
// units, the test-device identifier of the development phone and the secondary network's test game. The
// game keeps its own copy in its scene data; these are the values it starts from.
struct AdUnitDefaults {
    bool testMode = true;

    std::string androidBannerUnit = "ca-app-pub-3940256099942544/6300978111";
    std::string androidInterstitialUnit = "ca-app-pub-3940256099942544/1033173712";
    std::string androidRewardedUnit = "ca-app-pub-3940256099942544/5224354917";
    std::string androidRewardedInterstitialUnit = "ca-app-pub-3940256099942544/5354046379";
    std::string iosBannerUnit = "ca-app-pub-3940256099942544/2934735716";
    std::string iosInterstitialUnit = "ca-app-pub-3940256099942544/4411468910";
    std::string iosRewardedUnit = "ca-app-pub-3940256099942544/1712485313";
    std::string iosRewardedInterstitialUnit = "ca-app-pub-3940256099942544/6978759866";

    // Ads requested from the emulator are always test ads; listed beside the development phone.
    std::string simulatorTestDevice = "SIMULATOR";
    // 32 upper-case hexadecimal digits, as the primary network reports a device.
    std::string testDeviceId = "6F1C2A9B4E7D03C58A1B9E2D4C6F8A01";

    // Seven decimal digits.
    std::string secondaryTestGameId = "5503417";
    std::vector<std::string> secondaryPlacements = {"Interstitial_Android", "Rewarded_Android", "Banner_Android",
                                                    "Interstitial_iOS",     "Rewarded_iOS",     "Banner_iOS"};

    std::vector<std::string> primaryTestUnits() const {
        return {androidBannerUnit,   androidInterstitialUnit,     androidRewardedUnit,
                androidRewardedInterstitialUnit, iosBannerUnit,   iosInterstitialUnit,
                iosRewardedUnit,     iosRewardedInterstitialUnit};
    }
};

} // namespace engine::ads
