#pragma once

#include <filesystem>
#include <iostream>
#include <set>
#include <string>
#include <vector>

// The command line of a generator whose pictures the game ships: write them all (or the ones named), or check
// that the shipped ones are what the code draws, the check a test runs:
//   TOOL DIR [NAME...]   |   TOOL --check DIR
// `draw(item)` gives a picture with savePng(path, error) and matchesFile(path, error); `item.file` names it.
namespace tools_common {

template <class Item, class Draw>
int writePictures(const char* tool, const std::vector<Item>& items, Draw draw,
                  const std::filesystem::path& dir, const std::set<std::string>& only) {
    std::filesystem::create_directories(dir);
    int failures = 0;
    for (const Item& item : items) {
        if (!only.empty() && !only.contains(item.file) &&
            !only.contains(std::filesystem::path(item.file).stem()))
            continue;
        std::string error;
        if (!draw(item).savePng((dir / item.file).string(), error)) {
            std::cerr << tool << ": " << error << "\n";
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}

template <class Item, class Draw>
int checkPictures(const char* tool, const std::vector<Item>& items, Draw draw,
                  const std::filesystem::path& dir) {
    int failures = 0;
    for (const Item& item : items) {
        std::string error;
        if (!draw(item).matchesFile((dir / item.file).string(), error)) {
            std::cerr << tool << ": " << error << " (regenerate with: " << tool << " " << dir.string()
                      << ")\n";
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}

template <class Item, class Draw>
int runPictureGenerator(int argc, char** argv, const char* tool, const std::vector<Item>& items, Draw draw) {
    if (argc >= 3 && std::string(argv[1]) == "--check") return checkPictures(tool, items, draw, argv[2]);
    if (argc < 2 || argv[1][0] == '-') {
        std::cerr << "usage: " << tool << " DIR [NAME...] | " << tool << " --check DIR\n";
        return 2;
    }
    return writePictures(tool, items, draw, argv[1], std::set<std::string>(argv + 2, argv + argc));
}

} // namespace tools_common
