#pragma once

#include "engine/ads/AdUnitDefaults.h"
#include "engine/ads/FillPolicy.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::ads {

// How a shown test ad ends when nobody presses its buttons.
enum class ShowOutcome { Complete, Skip, Fail, Close };

// The platform the game believes it runs on; it picks the row of the ad-unit table.
// WindowsEditor is the Windows desktop development platform.
enum class RuntimePlatform { Android, Ios, Desktop, WindowsEditor };

// Everything that shapes how the test ad networks behave. One copy lives in AdNetworks; the command line
// fills it (see addAdOptions).
struct TestAdSettings {
    bool online = true;
    FillPolicy primaryFill = FillPolicy::always();
    FillPolicy secondaryFill = FillPolicy::always();
    // From a load request (and from initialisation) to its callback.
    double latencySeconds = 0.5;
    // How long a full-screen test ad plays before it completes; skip and close come at half of it.
    double durationSeconds = 3.0;
    ShowOutcome outcome = ShowOutcome::Complete;
    // Time advances only by AdNetworks::tick and every tick waits for the work it made due (see docs/ads.md).
    bool deterministic = false;
    // Seeds the probability fill in deterministic mode; otherwise the seed comes from the system.
    std::uint32_t seed = 1;
    RuntimePlatform platform = RuntimePlatform::Android;

    // Ids a network knows; any other id fails to load as an invalid request.
    std::vector<std::string> primaryAdUnits = AdUnitDefaults{}.primaryTestUnits();
    std::vector<std::string> secondaryPlacements = AdUnitDefaults{}.secondaryPlacements;
    std::vector<std::string> secondaryGameIds = {AdUnitDefaults{}.secondaryTestGameId};

    std::string rewardType = "Reward";
    int rewardAmount = 10;
};

// Readers for the textual option values. Each returns nothing on bad text and sets `error` to a message that
// quotes the text and says what is accepted.
std::optional<double> parseSeconds(std::string_view text, std::string& error);
std::optional<ShowOutcome> parseShowOutcome(std::string_view text, std::string& error);
std::optional<RuntimePlatform> parseRuntimePlatform(std::string_view text, std::string& error);

std::string_view showOutcomeName(ShowOutcome outcome);
std::string_view runtimePlatformName(RuntimePlatform platform);

} // namespace engine::ads
