/*
 * Runs the sleeping enemy's room, from the player's approach to the punch and the reset after a
 * capture. Update wakes the sleeper by distance; EnemyAwaken then starts a chain of delayed calls
 * that swing the camera, stand the enemy up and set it running. The chain steers Update through
 * slerpCounter and run2Player, and distances set to -1 mark steps already spent.
 * EnmyReplacementChap2 arms the room again. Apart from this, babyLerpCamContr drives a camera
 * glide that ends in EnemyComing, which hides the sleepers and gives control back to the player.
 */
#include "enemies/EnmyRoomSilence.h"

#include "ProgressKeys.h"
#include "ads/Hints.h"
#include "enemies/DogAttack.h"
#include "enemies/childFollowScript2.h"
#include "enemies/dogAreaAmb.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/ClassRegistry.h"
#include "engine/scene/Tag.h"
#include "engine/store/Prefs.h"
#include "engine/time/Time.h"
#include "engine/world/SceneManager.h"
#include "interaction/Events_Scripts.h"
#include "interaction/RayCastingObjects.h"
#include "interaction/SceneElements.h"

#include <cmath>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace game {

using namespace scene_elements;

namespace {

// Sources of allMusicSources.
constexpr std::size_t kChaseSting = 3;
constexpr std::size_t kHouseAmbience = 5;
constexpr std::size_t kSnoringTension = 8;
constexpr std::size_t kWakeSting = 9;
constexpr std::size_t kBabyCrying = 10;

// Devices of all_ObjDevics.
constexpr std::size_t kPunchCam = 9;
constexpr std::size_t kBabyCam = 10;
constexpr std::size_t kComingFigure = 14;

// The next three are indexes into other lists: Hints' hintObjects, Events_Scripts' Discriptions
// and the hub's all_Doors. The hint slot is the one DogAttack::swapGoldenKey points at a new key.
constexpr std::size_t kGoldenKeyHint = 21;
constexpr std::size_t kBabyFollowsPanel = 5;
constexpr std::size_t kJailLockBox = 12;
constexpr int kWakeObjective = 15;
constexpr int kStepAfterCapture = 8;
// Only this variant has clips of its own for standing up and running.
constexpr int kStandingVariant = 2;

// Each delay starts when the step before it runs. Counted from EnemyAwaken, the camera changes at
// 1 second, the standing clip starts at 2 and the run begins at 4, which leaves about 3 seconds
// for the turn toward the head.
constexpr float kCameraSwingDelay = 1.0f;
constexpr float kStandDelay = 1.0f;
constexpr float kRunDelay = 2.0f;
constexpr float kPunchHitDelay = 1.0f;
constexpr float kBabyGlideSeconds = 5.0f;

const engine::ClassTable<EnmyRoomSilence> enmyRoomTable("EnmyRoomSilence", [](auto& t) {
    // One sleeper and its head point per enemy variant; element 0 stands unused.
    t.field("enmySnorings", &EnmyRoomSilence::enmySnorings)
        .needsAtIn("Levels", {1, 2, 3})
        .needsAtIn("Chap3", {1, 2, 3});
    t.field("enmySnoringHeadPoint", &EnmyRoomSilence::enmySnoringHeadPoint).needsAtIn("Levels", {1, 2, 3});
    t.field("camSlerpToEnmy", &EnmyRoomSilence::camSlerpToEnmy);
    t.field("EnmyLookRotationpoint", &EnmyRoomSilence::EnmyLookRotationpoint);
    t.field("enmyReplaceToChair", &EnmyRoomSilence::enmyReplaceToChair);
    t.field("jail2Door", &EnmyRoomSilence::jail2Door);
    t.field("babyLerpPoint", &EnmyRoomSilence::babyLerpPoint);
    t.field("babyCrying", &EnmyRoomSilence::babyCrying);
    t.field("GoldenKeyReplacer", &EnmyRoomSilence::GoldenKeyReplacer);
    t.classField("enmyAwknConter", &EnmyRoomSilence::enmyAwknConter);
    t.classField("slerpCounter", &EnmyRoomSilence::slerpCounter);
    t.classField("run2Player", &EnmyRoomSilence::run2Player);
    t.classField("enmy4SilncRomDist", &EnmyRoomSilence::enmy4SilncRomDist);
    t.classField("enmyStopDist", &EnmyRoomSilence::enmyStopDist);
    t.classField("close2EnmyDist", &EnmyRoomSilence::close2EnmyDist);
    t.field("this_Player", &EnmyRoomSilence::this_Player);
    t.method("EnemyAwaken", &EnmyRoomSilence::EnemyAwaken);
    t.method("EnmyReplacementChap2", &EnmyRoomSilence::EnmyReplacementChap2);
    t.method("CamSlerp2Enmy", &EnmyRoomSilence::CamSlerp2Enmy);
    t.method("SitToStandAnim", &EnmyRoomSilence::SitToStandAnim);
    t.method("RunningAndPunchingChp2", &EnmyRoomSilence::RunningAndPunchingChp2);
    t.method("PunchAndHitChap2", &EnmyRoomSilence::PunchAndHitChap2);
    t.method("EnemyComing", &EnmyRoomSilence::EnemyComing);
    t.method("EnablingPlayer", &EnmyRoomSilence::EnablingPlayer);
});

const engine::Tag kPlayerTag("Player");

bool isPlayer(const engine::Collider& collider) {
    return collider.gameObject().compareTag(kPlayerTag);
}

// The rotation whose forward (+Z) points from `from` to `to`, upright; none when the two points meet.
glm::quat lookRotation(glm::vec3 from, glm::vec3 to, glm::quat current) {
    glm::vec3 direction = to - from;
    // The length is compared squared, so points closer than about a millionth of a unit count as
    // meeting. Normalizing a zero vector would give no usable direction.
    if (glm::dot(direction, direction) < 1e-12f) return current;
    direction = glm::normalize(direction);
    glm::vec3 up(0.0f, 1.0f, 0.0f);
    // Looking almost straight up or down, within about 0.8 degrees, leaves the cross product with
    // the usual up vector near zero, so another axis stands in for it.
    if (std::abs(glm::dot(direction, up)) > 0.9999f) up = glm::vec3(0.0f, 0.0f, 1.0f);
    const glm::vec3 right = glm::normalize(glm::cross(up, direction));
    // The columns are the rotated X, Y and Z axes. For a direction of (0, 0, 1), right is (1, 0,
    // 0) and the middle column (0, 1, 0), which is the identity rotation.
    return glm::quat_cast(glm::mat3(right, glm::cross(direction, right), direction));
}

// Moves by a share of the angle still left, so the turn slows as it closes in: with a factor of
// 0.1, 90 degrees shrink to 81 and then to 72.9. A factor of 0 changes nothing and 1 arrives at
// once.
void turnToward(engine::Transform& turning, glm::vec3 target, float factor) {
    const glm::quat look = lookRotation(turning.position(), target, turning.rotation());
    turning.setRotation(glm::slerp(turning.rotation(), look, factor));
}

// A figure on its feet turns about the vertical only.
void keepYawOnly(engine::Transform& figure) {
    figure.setEulerAngles({0.0f, figure.eulerAngles().y, 0.0f});
}

float distance(const engine::Transform& a, const engine::GameObject& b) {
    return glm::distance(a.position(), b.transform().position());
}

} // namespace

int EnmyRoomSilence::selection() const {
    return prefs().getInt(keys::kEnemySelection);
}

engine::GameObject* EnmyRoomSilence::sleeper() const {
    const int s = selection();
    // A negative choice is caught before the cast, which would turn -1 into a huge index.
    return s < 0 ? nullptr : element(enmySnorings, std::size_t(s));
}

void EnmyRoomSilence::Start() {
    setActive(sleeper(), true);
    close2EnmyDist = kWakeDistance;
    enmyStopDist = 1;
    enmyAwknConter = 0;
    slerpCounter = 0;
    run2Player = 0;
    enmy4SilncRomDist = kPunchDistance;
    // When the hub has no player, this_Player keeps the value it already had, and Update does
    // nothing with the enemy while that is empty.
    if (auto* hub = scenes().find<RayCastingObjects>())
        if (hub->player) this_Player = hub->player->transform();
}

// Entering changes only marks and sounds; the waking itself is decided by distance in Update. The
// enmyAwknConter mark and the sounds are reversed on leaving, but coughtAfterKeyFond stays set, so
// a later catch can lead ReversGameAtJial to reload "Levels".
void EnmyRoomSilence::OnTriggerEnter(engine::Collider& other) {
    if (!isPlayer(other)) return;
    enmyAwknConter = 1;
    DogAttack::coughtAfterKeyFond = 1;
    auto* hub = scenes().find<RayCastingObjects>();
    switchSource(hub, kSnoringTension, true);
    switchSource(hub, kHouseAmbience, false);
}

void EnmyRoomSilence::OnTriggerExit(engine::Collider& other) {
    if (!isPlayer(other)) return;
    enmyAwknConter = 0;
    auto* hub = scenes().find<RayCastingObjects>();
    switchSource(hub, kSnoringTension, false);
    switchSource(hub, kHouseAmbience, true);
}

void EnmyRoomSilence::Update() {
    auto* hub = scenes().find<RayCastingObjects>();
    if (!hub) return;
    // Comes before the checks on the sleeper and the player because the glide needs neither.
    if (RayCastingObjects::babyLerpCamContr == 1) glideBabyCamera(*hub);
    engine::GameObject* enemy = sleeper();
    if (!enemy || !this_Player) return;
    if (distance(*this_Player, *enemy) <= float(close2EnmyDist)) {
        // Spent before the call: no distance is at or below -1, so the chain of delayed calls
        // starts once and not on each frame the player stays near.
        close2EnmyDist = -1;
        EnemyAwaken();
    }
    if (slerpCounter == 1) turnTowardHead(*enemy);
    if (run2Player == 1) runAtPlayer(*hub, *enemy);
}

// Scheduled anew every frame of the glide: the first run ends the glide, the later ones repeat its steps.
void EnmyRoomSilence::glideBabyCamera(RayCastingObjects& hub) {
    // Scheduled ahead of the checks below, so the glide still ends and control returns when the
    // camera or its target is missing.
    invoke(&EnmyRoomSilence::EnemyComing, kBabyGlideSeconds);
    engine::GameObject* babyCam = element(hub.all_ObjDevics, kBabyCam);
    if (!babyCam || !babyLerpPoint) return;
    engine::Transform& camera = babyCam->transform();
    // Covers a share of the remaining way each frame, so the camera slows down as it nears the
    // point.
    camera.setPosition(glm::mix(camera.position(), babyLerpPoint->transform().position(),
                                kBabyGlideRate * time().deltaTime()));
}

void EnmyRoomSilence::turnTowardHead(engine::GameObject& enemy) {
    const float factor = kTurnRate * time().deltaTime();
    const int s = selection();
    // The cast needs no check of its own: Update calls this only after sleeper() returned an
    // object, which it does not do for a negative selection.
    if (engine::GameObject* head = element(enmySnoringHeadPoint, std::size_t(s)); head && camSlerpToEnmy)
        turnToward(camSlerpToEnmy->transform(), head->transform().position(), factor);
    if (EnmyLookRotationpoint)
        turnToward(enemy.transform(), EnmyLookRotationpoint->transform().position(), factor);
    keepYawOnly(enemy.transform());
}

// The sleeper heads for the wake camera, which rides on the player; the punch is decided by the player's
// own distance.
void EnmyRoomSilence::runAtPlayer(RayCastingObjects& hub, engine::GameObject& enemy) {
    if (distance(*this_Player, enemy) <= float(enmy4SilncRomDist)) punch(hub, enemy);
    // punch clears enmyStopDist, so the enemy takes no further step even in the frame of the
    // punch. run2Player stays 1, but with the punch distance at -1 later frames do nothing here.
    if (enmyStopDist != 1) return;
    engine::Transform& body = enemy.transform();
    const float dt = time().deltaTime();
    if (camSlerpToEnmy) turnToward(body, camSlerpToEnmy->transform().position(), kTurnRate * dt);
    // Levelled before the step: the camera may be at another height, and a tilted forward() would
    // lift the enemy off the floor or push it into it.
    keepYawOnly(body);
    body.setPosition(body.position() + body.forward() * (kRunSpeed * dt));
}

// Both marks change first so that the punch lands once per run. The view passes from the wake
// camera to the punch camera, and the hub takes over a second later through PunchAndHitChap2.
void EnmyRoomSilence::punch(RayCastingObjects& hub, engine::GameObject& enemy) {
    enmy4SilncRomDist = -1;
    enmyStopDist = 0;
    switchSource(hub, kChaseSting, false);
    playClip(&enemy, "Zombie Punching");
    switchCamera(camSlerpToEnmy.get(), false);
    switchCamera(element(hub.all_ObjDevics, kPunchCam), true);
    invoke(&EnmyRoomSilence::PunchAndHitChap2, kPunchHitDelay);
}

// Clears the screen for the scene that follows: the objective display, the interface and the
// golden key's hint go off before the camera moves. EnmyReplacementChap2 shows the hint again
// after a capture.
void EnmyRoomSilence::EnemyAwaken() {
    RayCastingObjects::discHandler = kWakeObjective;
    if (auto* events = scenes().find<Events_Scripts>()) setActive(events->discOuter, false);
    if (auto* hub = scenes().find<RayCastingObjects>()) hub->Gui_OFF();
    if (auto* hints = scenes().find<Hints>()) setActive(hints->hintObjects, kGoldenKeyHint, false);
    invoke(&EnmyRoomSilence::CamSlerp2Enmy, kCameraSwingDelay);
}

void EnmyRoomSilence::CamSlerp2Enmy() {
    auto* hub = scenes().find<RayCastingObjects>();
    switchSource(hub, kSnoringTension, false);
    if (hub && hub->maiCam) switchCamera(&hub->maiCam->gameObject(), false);
    switchCamera(camSlerpToEnmy.get(), true);
    // From here Update turns the camera and the enemy each frame, until RunningAndPunchingChp2
    // clears the mark.
    slerpCounter = 1;
    switchSource(hub, kWakeSting, true);
    invoke(&EnmyRoomSilence::SitToStandAnim, kStandDelay);
}

void EnmyRoomSilence::SitToStandAnim() {
    if (selection() == kStandingVariant)
        playClip(element(enmySnorings, kStandingVariant), "Crouch Turn To Stand");
    // Scheduled for every variant, so those without a standing clip start running at the same
    // moment.
    invoke(&EnmyRoomSilence::RunningAndPunchingChp2, kRunDelay);
}

void EnmyRoomSilence::RunningAndPunchingChp2() {
    // Cleared as the run starts, because both marks turn the enemy and would pull it toward
    // different points in the same frame.
    slerpCounter = 0;
    run2Player = 1;
    switchSource(scenes().find<RayCastingObjects>(), kChaseSting, true);
    if (selection() == kStandingVariant) playClip(element(enmySnorings, kStandingVariant), "Zombie Running");
}

void EnmyRoomSilence::PunchAndHitChap2() {
    if (auto* hub = scenes().find<RayCastingObjects>()) hub->Hit_Punch_Lough_Sound();
}

// Called by chapter 2's capture fade: the room is set for the next try, the sleeper back in its chair.
void EnmyRoomSilence::EnmyReplacementChap2() {
    // Undoes what the run and the punch left behind. slerpCounter is not among the resets because
    // RunningAndPunchingChp2 already set it to 0 before the run.
    run2Player = 0;
    enmy4SilncRomDist = kPunchDistance;
    enmyStopDist = 1;
    // Later tries use a wake distance of their own instead of the one set in Start.
    close2EnmyDist = kWakeDistanceAfterCapture;
    RayCastingObjects::door_Controller = -1;
    RayCastingObjects::swichOnOffCntr = 0;
    dogAreaAmb::babyCryConter = 0;
    if (auto* hints = scenes().find<Hints>()) setActive(hints->hintObjects, kGoldenKeyHint, true);
    if (auto* hub = scenes().find<RayCastingObjects>())
        if (engine::GameObject* lockBox = element(hub->all_Doors, kJailLockBox)) lockBox->setTag("Door1");
    RayCastingObjects::dgDrOpCntr = 0;
    RayCastingObjects::discSwicher = 1;
    RayCastingObjects::swichsCounter = kStepAfterCapture;
    RayCastingObjects::jail2Enabled = 0;
    RayCastingObjects::globalHintControler = 0;
    setActive(jail2Door, true);
    engine::GameObject* enemy = sleeper();
    // The marks, hint, door and objective steps above are reset even when there is no sleeper to
    // put back.
    if (!enemy) return;
    if (enmyReplaceToChair) enemy->transform().setPosition(enmyReplaceToChair->transform().position());
    playClip(enemy, "SittingSleep");
}

// Has to bear being run many times: at 60 frames a second a five-second glide queues about 300
// calls, and those still waiting arrive after the first has ended the glide. Its steps set fixed
// values, with no counting up.
void EnmyRoomSilence::EnemyComing() {
    if (auto* hunter = scenes().find<DogAttack>()) setActive(hunter->dogAttackCam, false);
    setAllActive(enmySnorings, false);
    RayCastingObjects::babyLerpCamContr = 0;
    EnablingPlayer();
}

void EnmyRoomSilence::EnablingPlayer() {
    auto* events = scenes().find<Events_Scripts>();
    if (events) setActive(events->discOuter, true);
    auto* hub = scenes().find<RayCastingObjects>();
    if (hub) {
        if (hub->maiCam) switchCamera(&hub->maiCam->gameObject(), true);
        switchCamera(element(hub->all_ObjDevics, kBabyCam), false);
        // Only the variant with its own standing and running clips also has a separate figure to
        // show here.
        if (selection() == kStandingVariant) setActive(hub->all_ObjDevics, kComingFigure, true);
        hub->Gui_ON();
        switchSource(*hub, kBabyCrying, false);
    }
    if (events) setActive(events->Discriptions, kBabyFollowsPanel, true);
    wakeBaby();
    // Marks the rest of the chapter: if the player is caught from now on and no jail route
    // applies, ReversGameAtJial reloads "Levels".
    DogAttack::coughtAfterKeyFond = 1;
}

// The baby carries its agent and its follow behaviour, both off until the enemy has come.
void EnmyRoomSilence::wakeBaby() {
    if (!babyCrying) return;
    setComponentEnabled<engine::NavMeshAgent>(babyCrying, true);
    setComponentEnabled<childFollowScript2>(babyCrying, true);
}

} // namespace game
