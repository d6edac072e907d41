/*
 * Builds a temporary scene folder for each case, loads the chapter from it and sets the hub's
 * static counters to known values. Cases then place a hit on the hub by hand with lookAt, call the
 * hub, and read the outcome from objects, animations or the silent audio backend. startChapter has
 * to come before the other helpers, because they look objects up in the loaded scene.
 */
#include "interaction/support/InteractionObjectsFixture.h"

#include "enemies/DogAttack.h"
#include "engine/anim/Animation.h"
#include "engine/audio/AudioSystem.h"
#include "engine/physics/Rigidbody.h"
#include "menu/Levels.h"
#include "menu/Menu_S.h"

#include <fstream>
#include <stdexcept>

namespace interaction_testing {
namespace {

std::filesystem::path fixtureFile(const std::string& name) {
    return std::filesystem::path(HH_SOURCE_DIR) / "tests" / "game" / "scenes" / (name + ".json");
}

void copyFile(const std::filesystem::path& from, const std::filesystem::path& to) {
    std::filesystem::copy_file(from, to, std::filesystem::copy_options::overwrite_existing);
}

} // namespace

InteractionObjectsFixture::InteractionObjectsFixture() {
    root_ = uniqueTempFolder("hh-interaction-objects");
    std::filesystem::create_directories(root_ / "prefabs");
    // Each temporary stream closes at the end of its statement, so the files are complete before
    // useScenes is given the folder.
    std::ofstream(root_ / "build.json") << R"({"scenes": ["Menu", "Levels"], "layers": {}})";
    std::ofstream(root_ / "Menu.json") << R"({"objects": []})";
    copyFile(fixtureFile("interaction_objects"), root_ / "Levels.json");
    for (const char* debris : {"interaction_objects_debris", "interaction_objects_debris_chap3"})
        copyFile(fixtureFile(debris), root_ / "prefabs" / (std::string(debris) + ".json"));
    useScenes(root_);
}

InteractionObjectsFixture::~InteractionObjectsFixture() {
    // The scenes are unloaded while their folder still exists and before the base fixture is torn
    // down.
    engine_->scenes().unloadAll();
    std::error_code ignored;
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(root_, ignored);
}

void InteractionObjectsFixture::startChapter(int chapter) {
    using game::RayCastingObjects;
    // Chapters 2 and 3 share selector 2; `makeItFALSE` below tells them apart, being 1 for chapter
    // 3 only.
    game::Menu_S::level_Selectr = chapter == 1 ? 1 : 2;
    load("Levels");
    step();
    if (auto* audio = engine_->system<engine::AudioSystem>())
        audio->backendAs<engine::SilentAudio>()->clear();
    RayCastingObjects::makeItFALSE = chapter == 3 ? 1 : 0;
    // The counters are written after the load and its first frame, so nothing done during start-up
    // can overwrite them. Being static, they would otherwise also carry values over from an
    // earlier case.
    RayCastingObjects::swichsCounter = chapter == 1 ? 0 : 6;
    RayCastingObjects::discHandler = chapter == 1 ? 0 : 8;
    RayCastingObjects::discSwicher = 1;
    RayCastingObjects::jail2Enabled = 8;
    RayCastingObjects::rayRange = 5;
    RayCastingObjects::stopKeyCounter = 1;
    RayCastingObjects::keyFondContr = 0;
    RayCastingObjects::dgDrOpCntr = 0;
    RayCastingObjects::dogyLokrCnter = 0;
    RayCastingObjects::swichOnOffCntr = 0;
    RayCastingObjects::globalHintControler = 1;
    game::Levels::doorOpnrCntr = chapter == 1 ? 0 : 1;
    game::DogAttack::tryLeftCounter = 4.0f;
}

engine::GameObject& InteractionObjectsFixture::object(const std::string& path) {
    engine::GameObject* found = scenes().findByPath(path);
    if (!found) throw std::runtime_error("no object at " + path);
    return *found;
}

game::RayCastingObjects& InteractionObjectsFixture::hub() {
    return object("/Hub").get<game::RayCastingObjects>();
}

void InteractionObjectsFixture::lookAt(const std::string& path) {
    engine::GameObject& target = object(path);
    engine::RaycastHit& hit = hub().hit;
    // Clears the previous target first, so no field of an older hit survives.
    hit = {};
    hit.gameObject = target;
    hit.transform = target.transform();
    hit.rigidbody = target.getComponent<engine::Rigidbody>();
    hit.point = target.transform().position() - glm::vec3(0, 0, 0.5f);
    hit.normal = glm::vec3(0, 0, -1);
    // Lies within the `rayRange` of 5 set by startChapter.
    hit.distance = 2.0f;
}

int InteractionObjectsFixture::oneShots(const std::string& clip) {
    auto* audio = engine_->system<engine::AudioSystem>();
    return audio ? audio->backendAs<engine::SilentAudio>()->countOneShots(clip) : 0;
}

bool InteractionObjectsFixture::doorPlays(int door, const std::string& clip) {
    return object("/Door" + std::to_string(door)).get<engine::Animation>().isPlaying(clip);
}

} // namespace interaction_testing
