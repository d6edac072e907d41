#pragma once

#include "engine/ads/FillPolicy.h"

#include <cstdint>
#include <mutex>
#include <random>

namespace engine::ads {

// One network's fill decisions. They are made when a load is requested, on the requesting thread, so that
// the n-th request of a run always gets the same answer whatever the worker threads do.
class FillDecider {
public:
    FillDecider(FillPolicy policy, bool deterministic, std::uint32_t seed);

    bool nextFills();

private:
    FillPolicy policy_;
    std::mutex mutex_;
    long requests_ = 0;
    std::mt19937 random_;
};

} // namespace engine::ads
