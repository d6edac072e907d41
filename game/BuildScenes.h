#pragma once

#include <array>

// The scenes the game loads by their place in the build list (scenes/build.json), with the name that must
// stand at that place: a list put in another order would load the wrong scene without a word.
namespace game::build_scenes {

struct BuildScene {
    int index;
    const char* name;
};

inline constexpr BuildScene kMenu{0, "Menu"};
inline constexpr BuildScene kChapters{1, "Levels"};
inline constexpr BuildScene kChapter3{2, "Chap3"};
inline constexpr BuildScene kIntro{3, "Intro"};

inline constexpr std::array kLoadedByIndex{kMenu, kChapters, kChapter3, kIntro};

} // namespace game::build_scenes
