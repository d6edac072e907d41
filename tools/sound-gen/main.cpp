// sound-gen: writes the game's synthesised sounds as WAV files (mono, 22050 Hz, 16-bit).
//   sound-gen OUTPUT_DIR        every sound
//   sound-gen OUTPUT_DIR NAME…  only those
//   sound-gen --list            the names

#include "Sounds.h"
#include "engine/audio/WavFile.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <iostream>
#include <string>

namespace {

// Each sound has its own seed, taken from its name, so adding a sound changes no other.
std::uint64_t seedOf(const std::string& name) {
    std::uint64_t hash = 1469598103934665603ull;
    for (unsigned char c : name)
        hash = (hash ^ c) * 1099511628211ull;
    return hash;
}

bool wanted(const soundgen::SoundRecipe& recipe, int argc, char** argv) {
    if (argc <= 2) return true;
    for (int i = 2; i < argc; ++i)
        if (recipe.name == argv[i]) return true;
    return false;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: sound-gen OUTPUT_DIR [NAME...] | --list\n";
        return 2;
    }
    if (std::string(argv[1]) == "--list") {
        for (const auto& recipe : soundgen::allSounds())
            std::cout << recipe.name << '\n';
        return 0;
    }
    const std::filesystem::path outDir = argv[1];
    std::error_code ignored;
    std::filesystem::create_directories(outDir, ignored);
    int failures = 0;
    for (const auto& recipe : soundgen::allSounds()) {
        if (!wanted(recipe, argc, argv)) continue;
        soundgen::Random random(seedOf(recipe.name));
        engine::AudioClip clip(recipe.name, soundgen::kRate, 1, recipe.make(random));
        std::string error;
        if (!engine::WavFile::write(outDir / (recipe.name + ".wav"), clip, error)) {
            std::cerr << error << '\n';
            ++failures;
            continue;
        }
        std::cout << recipe.name << ".wav  " << clip.length() << " s\n";
    }
    return failures == 0 ? 0 : 1;
}
