/*
 * Builds every character's prefab text in memory, then either writes the texts into a folder or
 * compares them with the files already there. Building finishes before the folder is touched, so
 * an exception on the way leaves the files as they were. The exit code is 1 for a failed write, a
 * difference or an exception.
 */
#include "Child.h"
#include "Dog.h"
#include "Hunter.h"
#include "JsonLayout.h"

#include <CLI/CLI.hpp>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <vector>

namespace {

struct PrefabText {
    std::string file;
    std::string text;
};

std::vector<PrefabText> makeAll() {
    std::vector<PrefabText> all;
    all.push_back({"Dog.json", JsonLayout::write(makeDog().prefab())});
    // The build's name becomes the file name, so it has to be unique among all the characters.
    for (const HunterBuild& build : hunterBuilds())
        all.push_back({build.name + ".json", JsonLayout::write(makeHunter(build).prefab())});
    for (const ChildBuild& build : childBuilds())
        all.push_back({build.name + ".json", JsonLayout::write(makeChild(build).prefab())});
    return all;
}

// A file that can't be opened gives an empty string, which check() then reports as a difference.
std::string readFile(const std::filesystem::path& path) {
    // Binary mode here and in write() keeps line endings untouched, so the comparison is byte for
    // byte.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

int write(const std::filesystem::path& folder, const std::vector<PrefabText>& prefabs) {
    for (const auto& prefab : prefabs) {
        std::ofstream out(folder / prefab.file, std::ios::binary);
        out << prefab.text;
        // Also catches a file that failed to open. The first failure ends the run, with the
        // earlier files already written.
        if (!out) {
            std::cerr << (folder / prefab.file).string() << ": cannot write\n";
            return 1;
        }
    }
    return 0;
}

// Goes on after a difference, so that one run names every stale file.
int check(const std::filesystem::path& folder, const std::vector<PrefabText>& prefabs) {
    int stale = 0;
    for (const auto& prefab : prefabs) {
        if (readFile(folder / prefab.file) == prefab.text) continue;
        std::cerr << (folder / prefab.file).string() << " is not what character-gen makes\n";
        ++stale;
    }
    if (stale > 0)
        std::cerr << "regenerate them from the top of the source tree with: "
                     "build/default/bin/character-gen scenes/prefabs\n";
    return stale > 0 ? 1 : 0;
}

} // namespace

int main(int argc, char** argv) {
    CLI::App app("Writes the dog, the three hunters and the two children as prefabs built from primitive "
                 "meshes and clips.");
    std::string folder;
    bool checkOnly = false;
    app.add_option("folder", folder, "The prefab folder (scenes/prefabs)")->required();
    app.add_flag("--check", checkOnly,
                 "Compare the files there with what would be written; exit 1 if any differs");
    // The macro returns from main itself on bad arguments or a request for help.
    CLI11_PARSE(app, argc, argv);
    try {
        const auto prefabs = makeAll();
        return checkOnly ? check(folder, prefabs) : write(folder, prefabs);
    } catch (const std::exception& error) {
        std::cerr << "character-gen: " << error.what() << '\n';
        return 1;
    }
}
