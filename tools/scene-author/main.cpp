// Writes the chapter scenes, their broken-object templates, the suspense burst and the hint marker into a scene
// folder, taking the characters from the scene folder's prefabs:
//   scene-author scenes [OUTPUT]   (Levels.json, Chap3.json, prefabs/CrateDebris.json, PotDebris.json,
//                                   SuspenseBurst.json, HintMarker.json; OUTPUT: scenes)
#include "Chap3.h"
#include "HintMarkers.h"
#include "Levels.h"
#include "Props.h"
#include "Triggers.h"

#include <filesystem>
#include <fstream>
#include <iostream>

namespace {

// Creates the target's folder first, so the prefabs folder need not exist beforehand. The result
// reports the stream's state to the caller, which stops on false.
bool write(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    // Binary mode keeps each newline a single byte on Windows too, so the files are the same on
    // every platform.
    std::ofstream out(file, std::ios::binary);
    out << text;
    // A failed open leaves the stream in a failed state, so this one test covers it as well.
    if (!out) std::cerr << "scene-author: cannot write " << file.string() << "\n";
    return bool(out);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2 && argc != 3) {
        std::cerr << "usage: scene-author SCENE_FOLDER [OUTPUT_FOLDER]\n";
        return 2;
    }
    const std::filesystem::path source = argv[1];
    const std::filesystem::path folder = argc == 3 ? argv[2] : source;
    scene_author::LevelsScene levels;
    scene_author::Chap3Scene chap3;
    try {
        // Both scenes are built in memory before anything is written, so an exception from either
        // leaves the output folder untouched. They read from the source folder even when the
        // output goes elsewhere.
        levels = scene_author::buildLevels(source);
        chap3 = scene_author::buildChap3(source);
    } catch (const std::exception& error) {
        std::cerr << "scene-author: " << error.what() << "\n";
        return 1;
    }
    // The chain stops at the first failed write; files written before it stay. The debris and
    // burst constants name both the file and the root object inside it.
    const bool ok = write(folder / "Levels.json", levels.text) && write(folder / "Chap3.json", chap3.text) &&
                    write(folder / "prefabs" / (std::string(scene_author::kCrateDebris) + ".json"),
                          scene_author::crateDebrisPrefab()) &&
                    write(folder / "prefabs" / (std::string(scene_author::kPotDebris) + ".json"),
                          scene_author::potDebrisPrefab()) &&
                    write(folder / "prefabs" / (std::string(scene_author::kSuspenseBurst) + ".json"),
                          scene_author::suspenseBurstPrefab()) &&
                    write(folder / "prefabs" / (std::string(scene_author::kHintMarker) + ".json"),
                          scene_author::hintMarkerPrefab());
    if (!ok) return 1;
    std::cout << "Levels.json: " << levels.objectCount << " objects\n";
    std::cout << "Chap3.json: " << chap3.objectCount << " objects\n";
    return 0;
}
