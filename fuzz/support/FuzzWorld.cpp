/*
 * Keeps one engine alive across fuzzing inputs, on a scene folder of its own in the temporary
 * directory. The constructor writes the folder and calls rebuild(), which makes the engine and
 * ends in reset(), which loads the kept scene. Harnesses write their input into the folder,
 * exercise the engine, and return to the kept scene with reset() or to a new engine with
 * rebuild().
 */
#include "support/FuzzWorld.h"

#include "engine/core/Log.h"
#include "engine/platform/PlatformSystems.h"
#include "engine/reflect/ClassRegistry.h"
#include "engine/store/Prefs.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <unistd.h>

namespace fuzz {
namespace {

constexpr const char* kKeptScene = R"({"objects": [
  {"id": 1, "name": "House", "tag": "Door", "children": [
    {"id": 2, "name": "Door 3", "position": [1, 0, 2], "components": [{"type": "BoxCollider", "size": [1, 2, 0.1]}]},
    {"id": 3, "name": "Hidden", "active": false}]},
  {"id": 4, "name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas"}], "children": [
    {"id": 5, "name": "Label", "components": [{"type": "RectTransform"}, {"type": "Text"}]}]}]})";

// Prints the latest log lines as well, since the constructor keeps the log itself off stderr.
[[noreturn]] void trap(const char* why) {
    std::fprintf(stderr, "fuzz: %s\n", why);
    for (const engine::LogLine& line : engine::Log::recent(8)) std::fprintf(stderr, "  %s\n", line.text.c_str());
    std::abort();
}

} // namespace

FuzzWorld& FuzzWorld::instance() {
    static FuzzWorld world;
    return world;
}

FuzzWorld::FuzzWorld() {
    // Every refusal is logged; the harnesses read the log, and stderr stays for the sanitizers' reports.
    engine::Log::setStderrLevel(static_cast<engine::LogLevel>(int(engine::LogLevel::Error) + 1));
    const char* tmp = std::getenv("TMPDIR");
    // The process id keeps fuzzers running side by side out of each other's files.
    root_ = std::filesystem::path(tmp ? tmp : "/tmp") / ("hh-fuzz-" + std::to_string(getpid()));
    std::filesystem::create_directories(root_ / "prefabs");
    // The order sets the build indices: Keep is 0, which reset() loads, and Fuzz is 1. Both start
    // as the same valid scene.
    std::ofstream(root_ / "build.json") << R"({"scenes": ["Keep", "Fuzz"], "layers": {"Enemy": 9}})";
    std::ofstream(root_ / "Keep.json") << kKeptScene;
    std::ofstream(root_ / "Fuzz.json") << kKeptScene;
    rebuild();
}

FuzzWorld::~FuzzWorld() {
    // The engine goes before the files it was working on. The error_code overload then reports a
    // failed removal without throwing from the destructor.
    engine_.reset();
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
}

void FuzzWorld::write(const std::string& relative, const std::uint8_t* data, std::size_t size) const {
    // Truncation leaves nothing of a longer earlier input. The parent directory must already
    // exist; the constructor makes only the root and prefabs.
    std::ofstream out(root_ / relative, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), std::streamsize(size));
}

void FuzzWorld::rebuild() {
    // The old engine is destroyed before the class statics are reset, so its teardown cannot alter
    // the values the new engine starts with.
    engine_.reset();
    engine::ClassRegistry::instance().resetAllStatics();
    engine_ = std::make_unique<engine::Engine>();
    engine_->setPrefs(engine::Prefs::inMemory());
    engine::installPlatformSystems(*engine_, false);
    engine::SceneFolder folder;
    std::string error;
    if (!engine::SceneFolder::open(root_, folder, error)) trap(error.c_str());
    engine_->scenes().setFolder(std::move(folder));
    reset();
}

void FuzzWorld::reset() {
    engine::Log::clear();
    // A fresh folder also forgets the prefabs read so far.
    engine::SceneFolder folder = engine_->scenes().folder();
    engine_->scenes().setFolder(std::move(folder));
    if (!engine_->scenes().loadSceneNow(0)) trap("the kept scene did not load");
}

void FuzzWorld::checkStillPlaying() const {
    if (!engine_->scenes().activeScene()) trap("no scene is active after the input");
}

} // namespace fuzz
