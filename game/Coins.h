#pragma once

#include <cstdint>

namespace engine {
class Prefs;
}

// The player's coins, kept in the stored settings under keys::kCoins as a 32-bit integer. Every grant goes
// through here: a balance near the top of that range that takes a grant stays at the top instead of wrapping
// into a negative balance.
namespace game::coins {

// balance + amount, held within the 32-bit range.
std::int32_t saturatingSum(std::int32_t balance, std::int32_t amount);
// Adds `amount` to the stored balance.
void add(engine::Prefs& prefs, std::int32_t amount);

} // namespace game::coins
