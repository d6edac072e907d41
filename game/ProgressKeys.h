#pragma once

#include <string>

// Every key the game keeps in the stored settings, for every subsystem that reads or writes one: a key is
// written here once and nowhere else. Indexed keys append the index as plain decimal text, with no separator
// ("Chap2Unlock0", "LightLife3").
namespace game::keys {

inline constexpr const char* kInitialization = "Initialization";
inline constexpr const char* kIsDemo = "Is Demo";
inline constexpr const char* kLights = "Lights";
inline constexpr const char* kCoins = "Coins";
inline constexpr const char* kEnemySelection = "EnemySelection";
inline constexpr const char* kRaDialogue = "RA_Dialogue";
inline constexpr const char* kRpDialogue = "RP_Dialogue";
inline constexpr const char* kLock = "Lock";
inline constexpr const char* kLevel2Task1Completed = "Level2Task1Completed";
inline constexpr const char* kLevel2Task3Completed = "Level2Task3Completed";
inline constexpr const char* kGoesToJailLev1 = "GoesToJailLev1";
// 1 on, 0 off; absent reads as on.
inline constexpr const char* kCaptions = "Captions";

inline std::string chapterUnlock(int chapterIndex) {
    return "Chap2Unlock" + std::to_string(chapterIndex);
}
inline std::string lightLife(int torch) {
    return "LightLife" + std::to_string(torch);
}
inline std::string torchUnlock(int torch) {
    return "unlock_Torch" + std::to_string(torch);
}

} // namespace game::keys
