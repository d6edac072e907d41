/*
 * Adds to the stored coin balance, holding it at the 32-bit limits instead of letting it wrap.
 */
#include "Coins.h"

#include "ProgressKeys.h"
#include "engine/store/Prefs.h"

#include <algorithm>
#include <limits>

namespace game::coins {

std::int32_t saturatingSum(std::int32_t balance, std::int32_t amount) {
    using Limits = std::numeric_limits<std::int32_t>;
    // Widened before adding: 2147483647 + 1 is 2147483648 here, then clamped back to 2147483647.
    const std::int64_t sum = std::int64_t(balance) + amount;
    return std::int32_t(std::clamp<std::int64_t>(sum, Limits::min(), Limits::max()));
}

void add(engine::Prefs& prefs, std::int32_t amount) {
    prefs.setInt(keys::kCoins, saturatingSum(prefs.getInt(keys::kCoins), amount));
}

} // namespace game::coins
