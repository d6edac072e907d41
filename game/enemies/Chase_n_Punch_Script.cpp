/*
 * Drives a short cut-scene in which an enemy runs, punches and laughs while a camera follows it.
 * Enable_CameraLerp starts it by setting camlerpCont, and Update moves the runner and the camera
 * for as long as that flag is 1. StoppingAndPunching clears the flag three seconds later and
 * schedules Hahaha another second and a half on. Every step reads the enemy selection from the
 * preferences again, so the selection has to stay the same throughout.
 */
#include "enemies/Chase_n_Punch_Script.h"

#include "ProgressKeys.h"
#include "engine/reflect/ClassRegistry.h"
#include "engine/store/Prefs.h"
#include "engine/time/Time.h"
#include "engine/world/SceneManager.h"
#include "interaction/RayCastingObjects.h"
#include "interaction/SceneElements.h"

#include <glm/glm.hpp>

namespace game {

using namespace scene_elements;

namespace {

constexpr std::size_t kChaseCam = 1;
// Only this variant's runner is shown by the cut-scene, carries the camera and has a punch clip.
constexpr int kCarryingVariant = 2;
constexpr int kFirstVariant = 1;
constexpr int kLastVariant = 3;

const engine::ClassTable<Chase_n_Punch_Script> chaseTable("Chase_n_Punch_Script", [](auto& t) {
    t.classField("camlerpCont", &Chase_n_Punch_Script::camlerpCont);
    // One runner, follow point and look point per enemy variant; element 0 stands unused.
    t.field("enemyRunners", &Chase_n_Punch_Script::enemyRunners).needsAtIn("Levels", {1, 2, 3});
    t.field("enemylerpoint", &Chase_n_Punch_Script::enemylerpoint).needsAtIn("Levels", {1, 2, 3});
    t.field("enemylookPont", &Chase_n_Punch_Script::enemylookPont).needsAtIn("Levels", {1, 2, 3});
    t.method("Enable_CameraLerp", &Chase_n_Punch_Script::Enable_CameraLerp);
    t.method("StoppingAndPunching", &Chase_n_Punch_Script::StoppingAndPunching);
    t.method("Hahaha", &Chase_n_Punch_Script::Hahaha);
    t.method("EnablingPunchHitCamAnim", &Chase_n_Punch_Script::EnablingPunchHitCamAnim);
});

// Guards the casts to an index: 0 would pick the unused element, and a negative number would
// become a huge index.
bool isVariant(int selection) {
    return selection >= kFirstVariant && selection <= kLastVariant;
}

void carry(engine::GameObject* camera, engine::GameObject* runner) {
    if (camera && runner) camera->transform().setParent(&runner->transform());
}

} // namespace

int Chase_n_Punch_Script::selection() const {
    return prefs().getInt(keys::kEnemySelection);
}

// Looked up afresh on each call. Null without a hub or without that element, so callers test the
// result.
engine::GameObject* Chase_n_Punch_Script::chaseCamera() const {
    auto* hub = scenes().find<RayCastingObjects>();
    return hub ? element(hub->all_ObjDevics, kChaseCam) : nullptr;
}

void Chase_n_Punch_Script::Start() {
    // The flag is static, so a run cut short by a scene change would otherwise carry on in the
    // next scene.
    camlerpCont = 0;
}

void Chase_n_Punch_Script::Update() {
    if (camlerpCont != 1) return;
    const int s = selection();
    if (!isVariant(s)) return;
    const float dt = time().deltaTime();
    if (engine::GameObject* runner = element(enemyRunners, std::size_t(s))) {
        engine::Transform& body = runner->transform();
        // Scaled by frame time, so the three-second run covers about 4.5 units at any frame rate.
        body.setPosition(body.position() + body.forward() * (kRunSpeed * dt));
    }
    engine::GameObject* camera = chaseCamera();
    if (!camera) return;
    engine::Transform& view = camera->transform();
    if (engine::GameObject* look = element(enemylookPont, std::size_t(s)))
        view.lookAt(look->transform().position());
    // Covers a share of the remaining gap each frame, so the camera slows as it nears the point.
    // At 60 frames a second the share is 3/60, or 5 percent.
    if (engine::GameObject* follow = element(enemylerpoint, std::size_t(s)))
        view.setPosition(glm::mix(view.position(), follow->transform().position(), kCameraGlideRate * dt));
}

void Chase_n_Punch_Script::Enable_CameraLerp() {
    if (selection() == kCarryingVariant) {
        engine::GameObject* runner = element(enemyRunners, kCarryingVariant);
        setActive(runner, true);
        carry(chaseCamera(), runner);
    }
    // Set for other selections too: their runner is not shown here, but Update still moves it and
    // the camera.
    camlerpCont = 1;
    invoke(&Chase_n_Punch_Script::StoppingAndPunching, kRunSeconds);
}

void Chase_n_Punch_Script::StoppingAndPunching() {
    // Stops the run before the punch begins, so the runner does not slide forward while punching.
    camlerpCont = 0;
    if (selection() == kCarryingVariant)
        if (engine::GameObject* runner = element(enemyRunners, kCarryingVariant))
            if (auto* animation = runner->getComponent<engine::Animation>())
                animation->crossFade("Zombie Punching", kPunchFadeSeconds);
    // Scheduled whatever the selection, because Hahaha makes its own check and accepts all three
    // variants.
    invoke(&Chase_n_Punch_Script::Hahaha, kLaughDelaySeconds);
}

void Chase_n_Punch_Script::Hahaha() {
    const int s = selection();
    if (isVariant(s)) playClip(element(enemyRunners, std::size_t(s)), "Laughing");
}

void Chase_n_Punch_Script::EnablingPunchHitCamAnim() {
    const int s = selection();
    if (isVariant(s)) carry(chaseCamera(), element(enemyRunners, std::size_t(s)));
}

} // namespace game
