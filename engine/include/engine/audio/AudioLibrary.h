#pragma once

#include "engine/audio/AudioClip.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// The game's sounds by name: <assets>/sounds/NAME.wav, read once and kept. Names are letters, digits,
// spaces, '_' and '-', so no name can reach outside the sounds folder. The assets folder is the source
// tree's in a development build, else the one beside the executable; setRoot overrides both. Main thread.
class AudioLibrary {
public:
    static void setRoot(std::filesystem::path assetsRoot);
    static std::filesystem::path root();

    // The clip of that name, or null with `error` naming the clip and what went wrong.
    static AudioClipRef find(std::string_view name, std::string& error);
    // Makes a clip made by code findable by its name (it takes precedence over a file of that name).
    static void add(AudioClipRef clip);
    // Forgets every clip read or added (a changed root, tests).
    static void clear();
    static bool isValidName(std::string_view name);
};

} // namespace engine
