/*
 * Answers taps on the objective disc's two buttons. Each handler lets Events_Scripts change the
 * panels when RayCastingObjects::makeItFALSE is 0, then clicks, swaps which button is active and
 * plays the matching clip.
 */
#include "interaction/DiscPopInOut.h"

#include "engine/anim/Animation.h"
#include "engine/reflect/ClassRegistry.h"
#include "engine/world/SceneManager.h"
#include "interaction/ClickSound.h"
#include "interaction/Events_Scripts.h"
#include "interaction/RayCastingObjects.h"
#include "interaction/SceneElements.h"

namespace game {

void DiscPopInOut::OnclickDisc_PopOut() {
    // Only the panels depend on makeItFALSE; the click, the swap and the clip below run whatever
    // its value.
    if (RayCastingObjects::makeItFALSE == 0)
        if (auto* events = scenes().find<Events_Scripts>()) events->OnClick_DiscPopOut();
    playClick(scenes());
    scene_elements::setActive(popOut, false);
    scene_elements::setActive(popIn, true);
    play("Disc pop out");
}

void DiscPopInOut::OnclickDisc_PopIn() {
    if (RayCastingObjects::makeItFALSE == 0)
        if (auto* events = scenes().find<Events_Scripts>()) events->OnClick_DiscPopIN();
    playClick(scenes());
    scene_elements::setActive(popOut, true);
    scene_elements::setActive(popIn, false);
    play("Disc pop in");
}

// Looks on this same object for the animation player; without one the buttons still swap and
// nothing animates.
void DiscPopInOut::play(const char* clip) {
    if (auto* disc = gameObject().getComponent<engine::Animation>()) disc->play(clip);
}

namespace {
const engine::ClassTable<DiscPopInOut> discTable("DiscPopInOut", [](auto& t) {
    t.field("popIn", &DiscPopInOut::popIn);
    t.field("popOut", &DiscPopInOut::popOut);
    t.method("OnclickDisc_PopOut", &DiscPopInOut::OnclickDisc_PopOut);
    t.method("OnclickDisc_PopIn", &DiscPopInOut::OnclickDisc_PopIn);
});
} // namespace

} // namespace game
