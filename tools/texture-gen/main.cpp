// Writes the house's surface textures, or checks that the shipped ones are what the generator draws.
#include "Textures.h"

#include <filesystem>
#include <iostream>
#include <set>
#include <string>

namespace {

int write(const std::filesystem::path& dir, const std::set<std::string>& only) {
    std::filesystem::create_directories(dir);
    int failures = 0;
    for (const texture_gen::TextureRecipe& recipe : texture_gen::allTextures()) {
        if (!only.empty() && !only.contains(recipe.file) &&
            !only.contains(std::filesystem::path(recipe.file).stem()))
            continue;
        std::string error;
        if (!recipe.draw().savePng((dir / recipe.file).string(), error)) {
            std::cerr << "texture-gen: " << error << "\n";
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}

int check(const std::filesystem::path& dir) {
    int failures = 0;
    for (const texture_gen::TextureRecipe& recipe : texture_gen::allTextures()) {
        std::string error;
        if (!recipe.draw().matchesFile((dir / recipe.file).string(), error)) {
            std::cerr << "texture-gen: " << error << " (regenerate with: texture-gen " << dir.string()
                      << ")\n";
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    if (argc >= 3 && std::string(argv[1]) == "--check") return check(argv[2]);
    if (argc < 2 || argv[1][0] == '-') {
        std::cerr << "usage: texture-gen DIR [NAME...] | texture-gen --check DIR\n";
        return 2;
    }
    return write(argv[1], std::set<std::string>(argv + 2, argv + argc));
}
