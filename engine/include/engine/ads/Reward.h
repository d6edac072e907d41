#pragma once

#include <string>

namespace engine::ads {

// What a rewarded ad says the player earned.
struct Reward {
    std::string type;
    int amount = 0;
};

} // namespace engine::ads
