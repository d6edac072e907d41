#pragma once

#include "engine/ads/AdNetworks.h"
#include "engine/ads/MainThreadQueue.h"

#include <cmath>
#include <string>
#include <thread>
#include <vector>

namespace engine::ads::testing {

inline TestAdSettings deterministicSettings() {
    TestAdSettings settings;
    settings.deterministic = true;
    return settings;
}

// Both networks in deterministic mode with a main loop of their own: each frame ticks the networks, then
// drains the queue, as the engine's loop does. Handlers append to `events`.
struct AdTestRig {
    explicit AdTestRig(TestAdSettings settings = deterministicSettings()) : networks(std::move(settings), queue) {}

    void step(double seconds = 0.1) {
        networks.tick(seconds);
        queue.drain();
        ++frame;
    }

    void frames(double seconds, double frameSeconds = 0.1) {
        for (long i = std::lround(seconds / frameSeconds); i > 0; --i) step(frameSeconds);
    }

    void record(std::string event) { events.push_back(std::move(event)); }
    bool onMainThread() const { return std::this_thread::get_id() == mainThread; }

    MainThreadQueue queue;
    AdNetworks networks;
    PrimaryAdNetwork& primary = networks.primary();
    SecondaryAdNetwork& secondary = networks.secondary();
    std::vector<std::string> events;
    std::thread::id mainThread = std::this_thread::get_id();
    int frame = 0;
};

} // namespace engine::ads::testing
