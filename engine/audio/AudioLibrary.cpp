/*
 * Loads sounds by name from the "sounds" folder under the assets root and keeps them for later
 * calls. find() looks among the kept clips first and reads a WAV file only on a miss. The root and
 * the clips live in one process-wide state, which nothing here locks.
 */
#include "engine/audio/AudioLibrary.h"

#include "engine/audio/WavFile.h"
#include "engine/core/AssetPaths.h"

#include <algorithm>
#include <map>
#include <system_error>

namespace engine {

namespace {

struct LibraryState {
    std::filesystem::path root;
    std::map<std::string, AudioClipRef, std::less<>> clips;
};

// Built on first use, so static initializers elsewhere can call the library in any order.
LibraryState& state() {
    static LibraryState library;
    return library;
}


} // namespace

void AudioLibrary::setRoot(std::filesystem::path assetsRoot) {
    state().root = std::move(assetsRoot);
    // Clips from the old root must not answer for names under the new one.
    clear();
}

std::filesystem::path AudioLibrary::root() {
    if (state().root.empty()) state().root = defaultAssetsRoot();
    return state().root;
}

// Dots and slashes are refused, so a name such as "../x" cannot lead out of the sounds folder.
bool AudioLibrary::isValidName(std::string_view name) {
    return !name.empty() && name.size() <= 128 && name.find_first_not_of(' ') != std::string_view::npos &&
           std::all_of(name.begin(), name.end(), [](char c) {
               return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                      c == ' ' || c == '_' || c == '-';
           });
}

AudioClipRef AudioLibrary::find(std::string_view name, std::string& error) {
    auto& clips = state().clips;
    // Comes before the name check, so a clip given to add() is found even if its name could not be
    // a file's.
    if (auto known = clips.find(name); known != clips.end()) return known->second;
    if (!isValidName(name)) {
        error =
            "sound \"" + std::string(name) + "\": not a sound name (letters, digits, spaces, '_' and '-')";
        return nullptr;
    }
    const auto file = root() / "sounds" / (std::string(name) + ".wav");
    std::error_code ignored;
    if (!std::filesystem::is_regular_file(file, ignored)) {
        error = "unknown sound \"" + std::string(name) + "\" (no " + file.string() + ")";
        return nullptr;
    }
    std::string problem;
    AudioClipRef clip = WavFile::read(file, std::string(name), problem);
    if (!clip) {
        error = "sound \"" + std::string(name) + "\": " + problem;
        return nullptr;
    }
    // Only successes are kept; a sound that was missing is looked for again on the next call.
    clips.emplace(std::string(name), clip);
    return clip;
}

void AudioLibrary::add(AudioClipRef clip) {
    // A clip of the same name is replaced; sources holding the old one keep it.
    if (clip) state().clips.insert_or_assign(clip->name(), clip);
}

void AudioLibrary::clear() {
    state().clips.clear();
}

} // namespace engine
