/*
 * Numbers the load requests and draws one random value for each under a lock, so a run with a
 * fixed seed repeats its answers.
 */
#include "ads/FillDecider.h"

namespace engine::ads {

FillDecider::FillDecider(FillPolicy policy, bool deterministic, std::uint32_t seed)
    : policy_(policy), random_(deterministic ? seed : std::random_device{}()) {}

bool FillDecider::nextFills() {
    std::lock_guard lock(mutex_);
    double draw = std::uniform_real_distribution<double>(0.0, 1.0)(random_);
    return policy_.fills(++requests_, draw);
}

} // namespace engine::ads
