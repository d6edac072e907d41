/*
 * Counts button presses and opens locks when a count is reached. CheckCompletion works on this
 * object's own lock, while Others2CheckCompletion works through othersAnims in order, one lock at
 * a time. Both end in unlock, which plays the clip and swaps the two faces of whichever lock owns
 * the animation.
 */
#include "chapters/ManagementButtons.h"

#include "engine/reflect/ClassRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "interaction/SceneElements.h"

namespace game {
namespace {

constexpr std::size_t kUnlockedFace = 0;
constexpr std::size_t kLockedFace = 1;

const engine::ClassTable<ManagementButtons> managementButtonsTable("ManagementButtons", [](auto& t) {
    t.field("counterBtn", &ManagementButtons::counterBtn);
    t.field("plusPlus", &ManagementButtons::plusPlus);
    t.field("anim", &ManagementButtons::anim);
    t.field("counterBtnOthers", &ManagementButtons::counterBtnOthers);
    t.field("plusPlusOthers", &ManagementButtons::plusPlusOthers);
    t.field("nextAnimOthers", &ManagementButtons::nextAnimOthers);
    t.field("othersAnims", &ManagementButtons::othersAnims);
    t.method("CheckCompletion", &ManagementButtons::CheckCompletion);
    t.method("Others2CheckCompletion", &ManagementButtons::Others2CheckCompletion);
});

// Gives null when the lock has no child at that index.
engine::GameObject* face(const engine::GameObject& lock, std::size_t index) {
    engine::Transform* child = lock.transform().child(index);
    return child ? &child->gameObject() : nullptr;
}

} // namespace

void ManagementButtons::Start() {
    plusPlus = 0;
    plusPlusOthers = 0;
    nextAnimOthers = 0;
    // Replaces whatever the field held before. Without an animation player on this object,
    // CheckCompletion still counts but opens nothing.
    anim = gameObject().getComponent<engine::Animation>();
    showFaces(gameObject(), false);
}

// The count starts again once the lock opens, so every counterBtn-th press plays the clip again.
void ManagementButtons::CheckCompletion() {
    if (++plusPlus != counterBtn) return;
    plusPlus = 0;
    if (engine::Animation* own = anim.get()) unlock(*own);
}

void ManagementButtons::Others2CheckCompletion() {
    engine::Animation* current = scene_elements::element(othersAnims, std::size_t(nextAnimOthers));
    // Past the end of the row there is no current lock, so further presses are not even counted.
    if (nextAnimOthers < 0 || !current) return;
    ++plusPlusOthers;
    // The number of presses comes from the lock being opened, not from the one driving the row. If
    // two locks ask for 2 and 3, presses 1 and 2 open the first and presses 3 to 5 the second.
    const auto* counts = current->gameObject().getComponent<ManagementButtons>();
    if (!counts || plusPlusOthers != counts->counterBtnOthers) return;
    // Each lock in the row starts from zero, so presses spent on one do not count towards the
    // next.
    plusPlusOthers = 0;
    unlock(*current);
    ++nextAnimOthers;
}

void ManagementButtons::showFaces(engine::GameObject& lock, bool unlocked) {
    scene_elements::setActive(face(lock, kUnlockedFace), unlocked);
    scene_elements::setActive(face(lock, kLockedFace), !unlocked);
}

void ManagementButtons::unlock(engine::Animation& lock) {
    lock.play(kUnlockingClip);
    showFaces(lock.gameObject(), true);
}

} // namespace game
