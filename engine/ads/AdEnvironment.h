#pragma once

#include "ads/AdClock.h"
#include "engine/ads/MainThreadQueue.h"
#include "engine/ads/TestAdScreen.h"
#include "engine/ads/TestAdSettings.h"

#include <algorithm>
#include <atomic>

namespace engine::ads {

// What both test networks share: their settings, their clock, the screen they draw on, whether the device
// is online and the main loop they hand work to.
struct AdEnvironment {
    AdEnvironment(TestAdSettings settings_, MainThreadQueue& mainLoop_)
        : settings(std::move(settings_)), clock(settings.deterministic), screen(clock), online(settings.online),
          mainLoop(mainLoop_) {}

    static bool listed(const std::vector<std::string>& ids, const std::string& id) {
        return std::find(ids.begin(), ids.end(), id) != ids.end();
    }

    const TestAdSettings settings;
    AdClock clock;
    TestAdScreen screen;
    std::atomic<bool> online;
    MainThreadQueue& mainLoop;
};

} // namespace engine::ads
