#include "menu/Levels.h"

#include "enemies/EnmyRoomSilence.h"
#include "engine/audio/AudioSource.h"
#include "engine/nav/NavSystem.h"
#include "engine/reflect/ClassRegistry.h"
#include "engine/render/Camera.h"
#include "engine/world/Engine.h"
#include "engine/world/SceneManager.h"
#include "interaction/Events_Scripts.h"
#include "interaction/FadeManager.h"
#include "interaction/RayCastingObjects.h"
#include "interaction/SceneElements.h"
#include "menu/Menu_S.h"

namespace game {

using namespace scene_elements;

namespace {

// Music sources of the chapter scene, by index.
constexpr std::size_t kIntroSound = 0;
constexpr std::size_t kBackgroundMusic = 1;
constexpr std::size_t kAfterRecoverySound = 5;

} // namespace

void Levels::Start() {
    mainCamL2 = scenes().findWithTag("MainCamera");
    skipBtnL2 = scenes().findWithTag("skipBtn");
    player = scenes().findWithTag("Player");
    // A chapter left from inside the sleeping-enemy room would otherwise let the next chapter's first hit
    // wake a sleeper who is not there.
    EnmyRoomSilence::enmyAwknConter = 0;
    for (std::size_t i = 0; i < lvls.size(); ++i)
        if (lvls[i]) lvls[i]->setActive(Menu_S::level_Selectr == int(i) + 1);
    bakeChapterNavigation();
    if (Menu_S::level_Selectr == 2) {
        setUpChapter2();
    } else {
        Events_Scripts::jailCounter = kChapter1JailDistance;
        // Chapter 2 leaves its own door count behind, and chapter 1's yard door opens only from 0.
        doorOpnrCntr = 0;
    }
}

// The load baked the navigation mesh while both chapter roots were still off, so the walls and blockers of
// the chapter just shown are missing from it until it is baked again.
void Levels::bakeChapterNavigation() {
    if (auto* navigation = world().system<engine::NavSystem>()) navigation->bake(gameObject().scene());
}

// No door offers a prompt until the chapter-2 progression tags them again.
void Levels::setUpChapter2() {
    Events_Scripts::jailCounter = kJailPointOff;
    doorOpnrCntr = 1;
    if (auto* lookAt = scenes().find<RayCastingObjects>())
        for (const auto& door : lookAt->all_Doors)
            if (door) door->setTag("Untagged");
    invoke(&Levels::TaggingBabyDoor, kBabyDoorDelaySeconds);
    OnclickL2_GuiOpen();
}

void Levels::TaggingBabyDoor() {
    if (auto* lookAt = scenes().find<RayCastingObjects>())
        if (engine::GameObject* door = element(lookAt->all_Doors, kBabyDoor)) door->setTag("Door1");
}

void Levels::OnclickL2_GuiOpen() {
    if (auto* events = scenes().find<Events_Scripts>()) {
        if (RayCastingObjects::makeItFALSE == 0)
            setActive(element(events->Discriptions, kChapter2ObjectivePanel), true);
        setActive(events->discOuter.get(), true);
    }
    FadeManager::fadeOut = 1;
    setActive(skipBtnL2.get(), false);
    switchMusicSource(kIntroSound, false);
    switchMusicSource(kBackgroundMusic, true);
    switchMusicSource(kAfterRecoverySound, true);
    if (mainCamL2)
        if (auto* camera = mainCamL2->getComponent<engine::Camera>()) camera->setEnabled(true);
    if (player && !playPositions.empty() && playPositions[0])
        player->transform().setPosition(playPositions[0]->transform().position());
    invoke(&Levels::Setting_GUi_Up, kControlsDelaySeconds);
}

void Levels::switchMusicSource(std::size_t index, bool on) {
    switchSource(scenes().find<RayCastingObjects>(), index, on);
}

void Levels::Setting_GUi_Up() {
    if (auto* lookAt = scenes().find<RayCastingObjects>()) lookAt->Gui_ON();
}

static const engine::ClassTable<Levels> levelsTable("Levels", [](auto& t) {
    t.field("lvls", &Levels::lvls);
    t.field("playPositions", &Levels::playPositions).startsPlayer();
    t.field("player", &Levels::player);
    t.field("mainCamL2", &Levels::mainCamL2);
    t.field("skipBtnL2", &Levels::skipBtnL2);
    t.classField("doorOpnrCntr", &Levels::doorOpnrCntr);

    t.method("OnclickL2_GuiOpen", &Levels::OnclickL2_GuiOpen);
    t.method("Setting_GUi_Up", &Levels::Setting_GUi_Up);
    t.method("TaggingBabyDoor", &Levels::TaggingBabyDoor);
});

} // namespace game
