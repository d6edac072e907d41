/*
 * Runs the chapter scene's event hooks and registers the class's fields and methods by name. Start
 * picks the camera and resets several static flags; each frame Update then aims the intro cameras,
 * tests the player's distance to the end point and advances the blood fade. Reaching the end point
 * raises FadeManager's request flag and schedules Chapter_Completed. The blood fade idles until
 * bloodScrnContr is 1 and sets it back to 0 when done.
 */
#include "interaction/Events_Scripts.h"

#include "Coins.h"
#include "ProgressKeys.h"
#include "engine/reflect/ClassRegistry.h"
#include "engine/render/Camera.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/world/SceneManager.h"
#include "interaction/FadeManager.h"
#include "interaction/GamePlay.h"
#include "interaction/RayCastingObjects.h"
#include "interaction/SceneElements.h"
#include "menu/Menu_S.h"

#include <glm/geometric.hpp>

namespace game {
namespace {

// all_ObjDevics: the intro cameras keep the intro object of enemy selection 2 in view.
constexpr std::size_t kIntroLookTarget = 22;
// Longer than the 1.25-second fade to black, so the first message comes up once the picture is
// dark.
constexpr float kChapterCompletedDelaySeconds = 3.0f;

} // namespace

void Events_Scripts::Start() {
    // Selection 2 goes straight to play: intro cameras 0 to 2 go off and camera 3 on, with no skip
    // button to press.
    if (Menu_S::level_Selectr == 2) {
        scene_elements::setActive(skipBtn, false);
        for (int camera = 0; camera < kIntroCameraCount; ++camera)
            scene_elements::setActive(camSwicthes, camera, false);
        scene_elements::setActive(camSwicthes, kPlayCamera, true);
    }
    gmply = scenes().find<GamePlay>();
    // Statics outlive the scene, so without these lines a restart would begin with the last run's
    // values. With discCounter back at 0, Chapter_Completed starts from its first message again.
    torchOnOff = 1;
    discCounter = 0;
    bloodScrnContr = 0;
    heIsCmngCntr = 0;
    // The fade writes the whole colour back, not just its alpha, so the image's own tint has to be
    // taken here first.
    if (auto* overlay = scene_elements::component<engine::Image>(hitBlodImg)) _color = overlay->color;
}

void Events_Scripts::Update() {
    introCamerasLookAtTheIntroObject();
    completeChapterAtTheEndPoint();
    fadeBloodOverlay();
}

void Events_Scripts::introCamerasLookAtTheIntroObject() {
    if (Menu_S::level_Selectr != 1) return;
    const auto* hub = scenes().find<RayCastingObjects>();
    const engine::GameObject* target =
        hub ? scene_elements::element(hub->all_ObjDevics, kIntroLookTarget) : nullptr;
    if (!target) return;
    // Repeated every frame, so the aim holds while a camera or the object moves.
    for (int camera = 0; camera < kIntroCameraCount; ++camera)
        if (engine::GameObject* introCamera = scene_elements::element(camSwicthes, camera))
            introCamera->transform().lookAt(target->transform().position());
}

void Events_Scripts::completeChapterAtTheEndPoint() {
    if (!player || !jailPoint) return;
    // jailCounter is a radius: at 2 a player 1.5 away completes the chapter and one 2.5 away does
    // not. A distance is never below 0, so -1 makes this return every time.
    if (glm::distance(player->position(), jailPoint->position()) > jailCounter) return;
    // Disarms the test first; otherwise the coins would be added and the completion scheduled
    // again on each frame the player stays in range.
    jailCounter = -1.0f;
    scene_elements::setActive(discOuter, false);
    prefs().setInt(keys::chapterUnlock(1), 1);
    coins::add(prefs(), kChapterCoins);
    if (auto* hub = scenes().find<RayCastingObjects>()) hub->Gui_OFF();
    FadeManager::fadeIn = 1;
    invoke(&Events_Scripts::Chapter_Completed, kChapterCompletedDelaySeconds);
}

// Counted in frames: the overlay fades faster on a faster phone.
void Events_Scripts::fadeBloodOverlay() {
    if (bloodScrnContr != 1) return;
    auto* overlay = scene_elements::component<engine::Image>(hitBlodImg);
    // From alpha 1 this takes about 100 frames, roughly 1.7 seconds at 60 frames a second and 3.3
    // at 30.
    _color.a -= kBloodFadeStepPerFrame;
    if (overlay) overlay->color = _color;
    if (_color.a > 0.0f) return;
    // The alpha returns to 1 ready for the next hit. The overlay is switched off in the same call,
    // so its restored full strength does not flash up.
    bloodScrnContr = 0;
    _color.a = 1.0f;
    if (overlay) overlay->color = _color;
    scene_elements::setActive(hitBlodImg, false);
}

namespace {
const engine::ClassTable<Events_Scripts> eventsTable("Events_Scripts", [](auto& t) {
    t.field("skipBtn", &Events_Scripts::skipBtn);
    // The three intro cameras and the camera of play, which chapter 2 and chapter 3 switch to at once.
    t.field("camSwicthes", &Events_Scripts::camSwicthes)
        .needsAtIn("Levels", {0, 1, 2, 3}, typeid(engine::Camera))
        .needsAtIn("Chap3", {0, 1, 2, 3}, typeid(engine::Camera));
    // The highest panel index, kUseYourKeyPanel at 26, is why Levels needs 27 entries.
    t.field("Discriptions", &Events_Scripts::Discriptions).needsIn("Levels", 27).needsIn("Chap3", 19);
    t.field("_color", &Events_Scripts::_color);
    t.field("discPopIn", &Events_Scripts::discPopIn);
    t.field("discPopOut", &Events_Scripts::discPopOut);
    t.field("discOuter", &Events_Scripts::discOuter);
    t.field("hitBlodImg", &Events_Scripts::hitBlodImg);
    t.field("player", &Events_Scripts::player);
    t.field("jailPoint", &Events_Scripts::jailPoint);
    t.field("enmyRoomPoint", &Events_Scripts::enmyRoomPoint);
    // Statics are registered with classField, since they belong to the class, and per-object
    // members with field.
    t.classField("discCounter", &Events_Scripts::discCounter);
    t.classField("discHandlerThis", &Events_Scripts::discHandlerThis);
    t.classField("torchOnOff", &Events_Scripts::torchOnOff);
    t.classField("heIsCmngCntr", &Events_Scripts::heIsCmngCntr);
    t.classField("bloodScrnContr", &Events_Scripts::bloodScrnContr);
    t.classField("jailCounter", &Events_Scripts::jailCounter);
    t.field("gmply", &Events_Scripts::gmply);

    t.method("OnClick_DiscPopIN", &Events_Scripts::OnClick_DiscPopIN);
    t.method("OnClick_DiscPopOut", &Events_Scripts::OnClick_DiscPopOut);
    t.method("Onclick_Close_All_Events", &Events_Scripts::Onclick_Close_All_Events);
    t.method("OnclickDiscriptions", &Events_Scripts::OnclickDiscriptions);
    t.method("Chapter_Completed", &Events_Scripts::Chapter_Completed);
    t.method("Onclick_Close_Disc", &Events_Scripts::Onclick_Close_Disc);
    t.method("ReturningToMenu", &Events_Scripts::ReturningToMenu);
    t.method("OnclickTorchTurn_ONOFF", &Events_Scripts::OnclickTorchTurn_ONOFF);
    t.method("Onclick_Skip", &Events_Scripts::Onclick_Skip);
});
} // namespace

} // namespace game
