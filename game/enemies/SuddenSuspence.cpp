/*
 * Casts a look ray each frame, stores the result in `hit` and sets the hand prompt from it.
 * `CallSuspense` later acts on that same stored hit, starting a routine that hides the object,
 * spawns the burst and shakes the camera for a while. The camera comes from the
 * `RayCastingObjects` found in `Start`, and both the ray and the shake are skipped without it.
 */
#include "enemies/SuddenSuspence.h"

#include "engine/core/Log.h"
#include "engine/physics/Physics.h"
#include "engine/reflect/ClassRegistry.h"
#include "engine/render/CameraShake.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Tag.h"
#include "engine/scene/Transform.h"
#include "engine/world/SceneManager.h"
#include "interaction/RayCastingObjects.h"
#include "interaction/SceneElements.h"

namespace game {

namespace {

// The child of a marked object whose name says which instance handles it.
constexpr std::size_t kCodeChild = 1;

const engine::ClassTable<SuddenSuspence> suddenSuspenceTable("SuddenSuspence", [](auto& t) {
    t.field("partclEffct", &SuddenSuspence::partclEffct);
    t.field("handUi", &SuddenSuspence::handUi);
    t.field("objCode", &SuddenSuspence::objCode);
    t.field("rayCstObj", &SuddenSuspence::rayCstObj);
    t.method("CallSuspense", &SuddenSuspence::CallSuspense);
});

const engine::Tag kSuspenseTag("Suspense");

bool codeChildNamed(const engine::Transform& marked, const std::string& code) {
    const engine::Transform* child = marked.child(kCodeChild);
    return child && child->gameObject().name() == code;
}

} // namespace

void SuddenSuspence::Start() {
    rayCstObj = scenes().find<RayCastingObjects>();
}

void SuddenSuspence::Update() {
    castLookRay();
    updatePrompt();
}

void SuddenSuspence::castLookRay() {
    const engine::Transform* eye = rayCstObj ? rayCstObj->maiCam.get() : nullptr;
    if (!eye) {
        // Clearing the hit keeps the prompt and a later `CallSuspense` from acting on an object
        // seen before the camera was lost.
        hit = {};
        return;
    }
    engine::Physics(world()).raycast(eye->position(), eye->forward(), kLookRange, hit);
}

// Looking away into nothing leaves the prompt as it was; only another object takes it away.
void SuddenSuspence::updatePrompt() {
    const engine::GameObject* looked = hit.gameObject.get();
    if (!looked) return;
    if (!looked->compareTag(kSuspenseTag)) {
        scene_elements::setActive(handUi, false);
        return;
    }
    // A marked object with a different code leaves this prompt as it was.
    if (hit.transform && codeChildNamed(*hit.transform, objCode)) scene_elements::setActive(handUi, true);
}

void SuddenSuspence::CallSuspense() {
    if (!hit.transform) {
        engine::Log::debug("Null e oye!!!");
        return;
    }
    startRoutine(SuspenseCreating());
}

engine::Routine SuddenSuspence::SuspenseCreating() {
    scene_elements::setActive(handUi, false);
    setShaking(true);
    // The routine outlives this frame's hit: the next look ray may already see something else.
    engine::GameObject* vanishing = hit.gameObject.get();
    if (vanishing) {
        // The object stays in the scene, unseen, until its delayed destruction. Without the tag, a
        // ray that still meets it hides the prompt instead of showing it again.
        vanishing->setTag("Untagged");
        scene_elements::setComponentEnabled<engine::MeshRenderer>(vanishing, false);
        if (partclEffct) {
            engine::GameObject* burst =
                scenes().instantiate(*partclEffct, vanishing->transform().position(), glm::quat(1, 0, 0, 0));
            if (burst) scenes().destroy(*burst, kBurstLifetime);
        }
        // The delay of 9 outlasts the burst's 8 and the 3 seconds of shaking.
        scenes().destroy(*vanishing, kObjectLifetime);
    }
    // Everything above acts on the object before the routine suspends; what follows touches only
    // the camera and the prompt, so it needs no pointer kept across the wait.
    co_await engine::WaitForSeconds{kShakeSeconds};
    setShaking(false);
    scene_elements::setActive(handUi, false);
}

void SuddenSuspence::setShaking(bool shaking) {
    engine::Transform* eye = rayCstObj ? rayCstObj->maiCam.get() : nullptr;
    if (!eye) return;
    if (auto* shake = eye->gameObject().getComponent<engine::CameraShake>()) shake->setEnabled(shaking);
}

} // namespace game
