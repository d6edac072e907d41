/*
 * Turns taps on three buttons into a colour cycle and opens a door when the colours agree. Each
 * tap handler passes its own handle, tap counter and green flag to stepButton, which takes the
 * button from the RayCastingObjects hub, repaints it and sets the flag from the paint. Update
 * polls the three flags and calls unlock. Counters and flags are class-wide, so Start has to zero
 * them for each new scene.
 */
#include "interaction/JailGlowBtns.h"

#include "engine/reflect/ClassRegistry.h"
#include "engine/render/MeshRenderer.h"
#include "engine/world/SceneManager.h"
#include "interaction/Captions.h"
#include "interaction/GlowPaint.h"
#include "interaction/RayCastingObjects.h"
#include "interaction/SceneElements.h"
#include "menu/Menu_S.h"

namespace game {
namespace {

using namespace scene_elements;

constexpr std::size_t kJailRoomDoor = 6;
// Shared by the paint colours and the exact comparison in glowsGreen, so the two have to change
// together.
constexpr float kGlowLevel = 180.0f;
constexpr glm::vec3 kRed{kGlowLevel, 0.0f, 0.0f};
constexpr glm::vec3 kBlue{0.0f, 0.0f, kGlowLevel};
constexpr glm::vec3 kGreen{0.0f, kGlowLevel, 0.0f};
constexpr int kRedTap = 1;
constexpr int kBlueTap = 2;
constexpr int kGreenTap = 3;

const engine::ClassTable<JailGlowBtns> jailGlowBtnsTable("JailGlowBtns", [](auto& t) {
    t.field("anim", &JailGlowBtns::anim);
    t.field("taken1", &JailGlowBtns::taken1);
    t.field("taken2", &JailGlowBtns::taken2);
    t.field("taken3", &JailGlowBtns::taken3);
    t.classField("bJailCounter1", &JailGlowBtns::bJailCounter1);
    t.classField("bJailCounter2", &JailGlowBtns::bJailCounter2);
    t.classField("bJailCounter3", &JailGlowBtns::bJailCounter3);
    t.classField("y1", &JailGlowBtns::y1);
    t.classField("y2", &JailGlowBtns::y2);
    t.classField("y3", &JailGlowBtns::y3);
    t.method("OnclickB_Jail_GlowBtns1", &JailGlowBtns::OnclickB_Jail_GlowBtns1);
    t.method("OnclickB_Jail_GlowBtns2", &JailGlowBtns::OnclickB_Jail_GlowBtns2);
    t.method("OnclickB_Jail_GlowBtns3", &JailGlowBtns::OnclickB_Jail_GlowBtns3);
});

// Red and blue have a green part of 0, so of the three paints only kGreen passes. A null button or
// one without a renderer counts as not green.
bool glowsGreen(const engine::GameObject* button) {
    const auto* renderer = button ? button->getComponent<engine::MeshRenderer>() : nullptr;
    return renderer && renderer->material().color().g == kGlowLevel;
}

} // namespace

void JailGlowBtns::Start() {
    y1 = y2 = y3 = 0;
    bJailCounter1 = bJailCounter2 = bJailCounter3 = 0;
}

void JailGlowBtns::Update() {
    if (y1 == 1 && y2 == 1 && y3 == 1) unlock();
}

void JailGlowBtns::OnclickB_Jail_GlowBtns1() {
    stepButton(taken1, &RayCastingObjects::hhtht1, bJailCounter1, y1);
}

void JailGlowBtns::OnclickB_Jail_GlowBtns2() {
    stepButton(taken2, &RayCastingObjects::hhtht2, bJailCounter2, y2);
}

void JailGlowBtns::OnclickB_Jail_GlowBtns3() {
    stepButton(taken3, &RayCastingObjects::hhtht3, bJailCounter3, y3);
}

// The button tapped is the one the look ray saw last, not the prompt's own: the hub keeps it per button.
void JailGlowBtns::stepButton(engine::Handle<engine::GameObject>& taken,
                              engine::Handle<engine::GameObject> RayCastingObjects::*lookedAt, int& taps,
                              int& green) {
    // Without a hub the tap is dropped whole: counter, flag and paint stay as they were.
    auto* hub = scenes().find<RayCastingObjects>();
    if (!hub) return;
    playOnEffects(*hub, hub->clickSound);
    taken = hub->*lookedAt;
    engine::GameObject* button = taken.get();
    // The count advances even when no button was found to paint.
    switch (++taps) {
    case kRedTap:
        if (button) paintGlow(*button, kRed);
        break;
    case kBlueTap:
        if (button) paintGlow(*button, kBlue);
        break;
    case kGreenTap:
        taps = 0;
        if (button) paintGlow(*button, kGreen);
        break;
    default:
        break;
    }
    // The flag follows the material, not the tap count: a third tap paints (0, 180, 0) and gives
    // 1, the next paints red, whose green part is 0, and gives 0.
    green = glowsGreen(button) ? 1 : 0;
}

void JailGlowBtns::unlock() {
    // One cleared flag is enough to make Update's test fail in the next frame; otherwise the door,
    // sound and caption would start again every frame.
    y1 = 0;
    if (anim) {
        anim->play("Unlocking");
        const engine::Transform& lock = anim->gameObject().transform();
        if (engine::Transform* open = lock.child(0)) open->gameObject().setActive(true);
        if (engine::Transform* shut = lock.child(1)) shut->gameObject().setActive(false);
    }
    // Counted before the hub lookup, so chapter 1's progress moves on even when there is no hub to
    // open the door.
    if (Menu_S::level_Selectr == 1) ++RayCastingObjects::discHandler;
    auto* hub = scenes().find<RayCastingObjects>();
    if (!hub) return;
    if (engine::GameObject* door = element(hub->all_Doors, kJailRoomDoor))
        if (auto* animation = door->getComponent<engine::Animation>()) animation->play("Open All");
    playOnEffects(*hub, hub->doorOpSound);
    Captions::show(scenes(), "caption.door");
}

} // namespace game
