#pragma once

#include <array>
#include <string_view>

// What the kill writer stores in frame k: every int key set to k and the float key set to k, in one flush.
namespace killwriter {

constexpr std::string_view frameKey = "Frame";
constexpr std::array<std::string_view, 6> intKeys = {"Coins",        "Is Demo",       "Chap2Unlock0",
                                                     "Chap2Unlock1", "unlock_Torch3", "GoesToJailLev1"};
constexpr std::string_view floatKey = "LightLife0";

} // namespace killwriter
