#pragma once

#include "engine/audio/AudioClip.h"

#include <filesystem>
#include <string>

namespace engine {

// RIFF WAVE files: 8- and 16-bit integer PCM and 32-bit float, mono or stereo. Errors name the file.
class WavFile {
public:
    // The clip takes `name`; null with `error` set if the file cannot be read or is not such a file.
    static AudioClipRef read(const std::filesystem::path& file, const std::string& name, std::string& error);
    // Writes 16-bit PCM; false with `error` set if the file cannot be written.
    static bool write(const std::filesystem::path& file, const AudioClip& clip, std::string& error);
};

} // namespace engine
