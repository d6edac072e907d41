#include "menu/Levels.h"

#include "engine/audio/AudioSource.h"
#include "engine/world/Engine.h"
#include "engine/reflect/ClassRegistry.h"
#include "engine/render/Camera.h"
#include "menu/ClassLink.h"
#include "menu/Menu_S.h"

namespace game {
namespace {

// Music sources of the chapter scene, by index.
constexpr std::size_t kIntroSound = 0;
constexpr std::size_t kBackgroundMusic = 1;
constexpr std::size_t kAfterRecoverySound = 5;

// Found at each use rather than kept, so a class registered after the first use is still found.
ClassLink events() {
    return ClassLink("Events_Scripts");
}
ClassLink lookAt() {
    return ClassLink("RayCastingObjects");
}
ClassLink fade() {
    return ClassLink("FadeManager");
}

void setActive(engine::GameObject* object, bool active) {
    if (object) object->setActive(active);
}

void switchMusicSource(std::size_t index, bool on) {
    if (engine::GameObject* holder = lookAt().element("allMusicSources", index))
        if (auto* source = holder->getComponent<engine::AudioSource>()) source->setEnabled(on);
}

} // namespace

void Levels::Start() {
    engine::SceneManager& scenes = engine::Engine::current().scenes();
    mainCamL2 = scenes.findWithTag("MainCamera");
    skipBtnL2 = scenes.findWithTag("skipBtn");
    player = scenes.findWithTag("Player");
    for (std::size_t i = 0; i < lvls.size(); ++i)
        if (lvls[i]) lvls[i]->setActive(Menu_S::level_Selectr == int(i) + 1);
    if (Menu_S::level_Selectr == 2)
        setUpChapter2();
    else
        events().setClassField("jailCounter", kChapter1JailDistance);
}

// No door offers a prompt until the chapter-2 progression tags them again.
void Levels::setUpChapter2() {
    events().setClassField("jailCounter", kJailPointOff);
    doorOpnrCntr = 1;
    for (engine::GameObject* door : lookAt().objects("all_Doors"))
        if (door) door->setTag("Untagged");
    invoke(&Levels::TaggingBabyDoor, kBabyDoorDelaySeconds);
    OnclickL2_GuiOpen();
}

void Levels::TaggingBabyDoor() {
    if (engine::GameObject* door = lookAt().element("all_Doors", kBabyDoor)) door->setTag("Door1");
}

void Levels::OnclickL2_GuiOpen() {
    if (lookAt().classField("makeItFALSE") == 0)
        setActive(events().element("Discriptions", kChapter2ObjectivePanel), true);
    setActive(events().element("discOuter", 0), true);
    fade().setClassField("fadeOut", 1);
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

void Levels::Setting_GUi_Up() {
    lookAt().call("Gui_ON");
}

static const engine::ClassTable<Levels> levelsTable("Levels", [](auto& t) {
    t.field("lvls", &Levels::lvls);
    t.field("playPositions", &Levels::playPositions);
    t.field("player", &Levels::player);
    t.field("mainCamL2", &Levels::mainCamL2);
    t.field("skipBtnL2", &Levels::skipBtnL2);
    t.classField("doorOpnrCntr", &Levels::doorOpnrCntr);

    t.method("OnclickL2_GuiOpen", &Levels::OnclickL2_GuiOpen);
    t.method("Setting_GUi_Up", &Levels::Setting_GUi_Up);
    t.method("TaggingBabyDoor", &Levels::TaggingBabyDoor);
});

} // namespace game
