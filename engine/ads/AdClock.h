#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>

namespace engine::ads {

// The test networks' time in whole microseconds, so that deterministic runs add up exactly. Real time by
// default; in deterministic mode it stands still until the main loop advances it.
class AdClock {
public:
    explicit AdClock(bool deterministic);

    std::int64_t nowMicros() const;
    void advance(double seconds); // deterministic mode only; ignored otherwise
    bool deterministic() const { return deterministic_; }

    static std::int64_t toMicros(double seconds);

private:
    bool deterministic_;
    std::chrono::steady_clock::time_point start_;
    std::atomic<std::int64_t> manualMicros_{0};
};

} // namespace engine::ads
