/*
 * Holds the settings and entry points of a banner component, together with the table that pairs
 * each listed banner position with its text name.
 */
#pragma once

#include "engine/ads/SecondaryBanner.h"
#include "engine/reflect/FieldCodec.h"
#include "engine/scene/Behaviour.h"

#include <string>
#include <utility>

namespace game {

// The secondary network's banner, for buttons that want one; nothing in the game calls it.
class ZelkaBannerAd : public engine::Behaviour {
public:
    engine::ads::SecondaryBannerPosition _bannerPosition = engine::ads::SecondaryBannerPosition::TopCenter;
    std::string _androidAdUnitId = "Banner_Android";
    std::string _iOSAdUnitId = "Banner_iOS";
    // Empty until Start fills it; load and show both use this one id.
    std::string _adUnitId;

    void Start() override;

    void LoadBanner();
    void ShowBannerAd();
    void HideBannerAd();
};

} // namespace game

// A position added to the enum needs its own pair here to have a name.
template <> struct engine::EnumNames<engine::ads::SecondaryBannerPosition> {
    using T = engine::ads::SecondaryBannerPosition;
    static constexpr std::pair<T, const char*> names[] = {
        {T::TopLeft, "TopLeft"},        {T::TopCenter, "TopCenter"},   {T::TopRight, "TopRight"},
        {T::Center, "Center"},          {T::BottomLeft, "BottomLeft"}, {T::BottomCenter, "BottomCenter"},
        {T::BottomRight, "BottomRight"}};
};
