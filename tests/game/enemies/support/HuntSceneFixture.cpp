/*
 * Loads the hunters' small chapter scene and fills it with the objects that the chapter scripts
 * expect to reach by index. The constructor picks the scene folder and clears static state,
 * startChapter loads the scene, and addChapterObjects can then add the hub, panels, hints and
 * pointer to it. The helpers work on the scene that is active at the time, so startChapter comes
 * first, and each new load needs its objects added again.
 */
#include "enemies/support/HuntSceneFixture.h"

#include "ads/Hints.h"
#include "engine/audio/AudioSource.h"
#include "engine/world/SceneManager.h"
#include "interaction/Events_Scripts.h"
#include "interaction/GamePlay.h"
#include "interaction/RayCastingObjects.h"
#include "interaction/WayPointerController.h"
#include "menu/Menu_S.h"

namespace game_testing {

// The fixture resets class-wide fields through the class tables; these few are not in their tables yet.
HuntSceneFixture::HuntSceneFixture() {
    useScenes(testScenes("enemies"));
    // Static fields outlive a single test, so a value left by one would otherwise be the starting
    // state of the next.
    game::Hints::hintController = 0;
    game::GamePlay::counDownCntroler = 0;
    game::GamePlay::countDown = 0.0f;
    game::GamePlay::my_Scene = 0;
}

void HuntSceneFixture::startChapter(int chapter) {
    // Set before the load, so that scripts starting with the scene already see the chosen chapter.
    game::Menu_S::level_Selectr = chapter;
    load("Levels");
    step();
}

engine::GameObject& HuntSceneFixture::object(const std::string& path) {
    engine::GameObject* found = scenes().findByPath(path);
    EXPECT_NE(found, nullptr) << path;
    return *found;
}

// Measured from where the dog is now, keeping its x and height: with the dog at z = 5, a distance
// of 9 puts the player at z = 14. A dog that moves afterwards changes the gap.
void HuntSceneFixture::playerAt(float distance) {
    glm::vec3 dogAt = object("/Dog").transform().position();
    object("/Player").transform().setPosition(dogAt + glm::vec3(0.0f, 0.0f, distance));
}

float HuntSceneFixture::dogToPlayer() {
    return glm::distance(object("/Dog").transform().position(), object("/Player").transform().position());
}

// Names count from 0, so "Door" with a count of 2 gives /Door0 and /Door1 at the root. The scene
// owns the objects; the returned pointers last no longer than they do.
std::vector<engine::GameObject*> HuntSceneFixture::makeObjects(const std::string& prefix, std::size_t count,
                                                               bool active) {
    std::vector<engine::GameObject*> made;
    for (std::size_t i = 0; i < count; ++i) {
        engine::GameObject& made1 = scene().createObject(prefix + std::to_string(i));
        made1.setActive(active);
        made.push_back(&made1);
    }
    return made;
}

void HuntSceneFixture::addChapterObjects(std::size_t doors) {
    auto& hub = scene().createObject("Hub").addComponent<game::RayCastingObjects>();
    // Objects are appended in creation order, so a list index matches the number in the name:
    // all_Doors[3] is /Door3.
    for (engine::GameObject* door : makeObjects("Door", doors, true)) {
        door->setTag("Untagged");
        hub.all_Doors.emplace_back(door);
    }
    for (engine::GameObject* source : makeObjects("Source", 10, true)) {
        auto& audio = source->addComponent<engine::AudioSource>();
        audio.setPlayOnAwake(false);
        hub.allMusicSources.emplace_back(audio);
    }
    for (engine::GameObject* device : makeObjects("Device", 13, true))
        hub.all_ObjDevics.emplace_back(device);

    auto& events = scene().createObject("Events").addComponent<game::Events_Scripts>();
    for (engine::GameObject* panel : makeObjects("Panel", 16, true))
        events.Discriptions.emplace_back(panel);
    events.discOuter = makeObjects("Disc", 1, false)[0];
    events.hitBlodImg = makeObjects("Blood", 1, false)[0];

    auto& hints = scene().createObject("Hints").addComponent<game::Hints>();
    for (engine::GameObject* target : makeObjects("HintTarget", 22, true))
        hints.hintObjects.emplace_back(target);
    hints.hintBtn = makeObjects("HintButton", 1, false)[0];
    hints.hintParticleEffct = makeObjects("HintMarker", 1, true)[0];

    scene().createObject("Pointer").addComponent<game::WayPointerController>();
    // The step comes last, so that the new components run their first frame with their lists
    // already filled.
    step();
}

} // namespace game_testing
