/*
 * Puts the sleeping-enemy room and the door-1 chase into a loaded chapter and gives tests short
 * calls to drive and query them. startRoom does the whole set-up: it loads the chapter, extends
 * the hub's lists, then hands over to addRoom and addChase, which build their objects from figure,
 * point and camera. It also fills hub_ and playerCollider_, which are null until then, so it has
 * to run before the other helpers. The enter, leave and hit helpers call the scripts' handlers
 * directly instead of waiting for physics or input.
 */
#include "enemies/support/EnemyRoomFixture.h"

#include "engine/anim/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/store/Prefs.h"
#include "engine/world/SceneManager.h"

namespace game_testing {

namespace {

constexpr const char* kClips[] = {
    "SittingSleep", "Crouch Turn To Stand", "Zombie Running", "Zombie Punching", "Laughing", "Idle"};

} // namespace

void EnemyRoomFixture::startRoom(int selection, int chapter) {
    // Stored before the chapter loads, so that a script reading the selection in its first frame
    // already finds it.
    prefs().setInt("EnemySelection", selection);
    startChapter(chapter);
    // Thirteen doors rather than the default twelve, so door index 12 exists too. This call also
    // creates the hub that the next line looks up.
    addChapterObjects(13);
    hub_ = scenes().find<game::RayCastingObjects>();
    // The hub already holds ten sources and thirteen devices, so the extras land at source indices
    // 10 and 11 and at device indices 13 and 14.
    for (engine::GameObject* source : makeObjects("Extra source ", 2, true)) {
        auto& audio = source->addComponent<engine::AudioSource>();
        audio.setPlayOnAwake(false);
        hub_->allMusicSources.emplace_back(audio);
    }
    for (engine::GameObject* device : makeObjects("Extra device ", 2, false))
        hub_->all_ObjDevics.emplace_back(device);
    // These indices are all below 13, so the cameras go on the active "Device" objects and not on
    // the inactive extras.
    for (std::size_t cam : {1u, 9u, 10u})
        hub_->all_ObjDevics[cam]->addComponent<engine::Camera>().setEnabled(false);
    engine::GameObject& player = object("/Player");
    player.transform().setPosition(kPlayerAt);
    playerCollider_ = &player.addComponent<engine::BoxCollider>();
    hub_->player = player;
    hub_->maiCam = object("/Main Camera").transform();
    addRoom();
    addChase();
    // One frame runs only after the room and chase have all their lists and points, so their
    // start-up code does not meet half-filled fields.
    step();
}

engine::GameObject& EnemyRoomFixture::figure(const std::string& name, glm::vec3 at, float yaw) {
    engine::GameObject& made = scene().createObject(name);
    made.transform().setPosition(at);
    made.transform().setEulerAngles({0.0f, yaw, 0.0f});
    auto& animation = made.addComponent<engine::Animation>();
    // Nothing plays by itself, so a true answer from playing() means that a script started the
    // clip.
    animation.setPlayAutomatically(false);
    for (const char* clip : kClips)
        animation.addClip({clip, 30.0f, engine::WrapMode::Loop, {}});
    return made;
}

engine::GameObject& EnemyRoomFixture::point(const std::string& name, glm::vec3 at) {
    engine::GameObject& made = scene().createObject(name);
    made.transform().setPosition(at);
    return made;
}

engine::GameObject& EnemyRoomFixture::camera(const std::string& name, engine::GameObject* parent) {
    engine::GameObject& made = scene().createObject(name);
    // Parenting comes before the local position, which is therefore relative to the parent: under
    // an unrotated, unscaled player at (0, 0, 30) the camera stands at (0, 1.6, 29.7). With a null
    // parent it stays at the root.
    if (parent) made.transform().setParent(&parent->transform(), false);
    made.transform().setLocalPosition({0.0f, 1.6f, -0.3f});
    made.addComponent<engine::Camera>().setEnabled(false);
    return made;
}

void EnemyRoomFixture::addRoom() {
    engine::GameObject& roomObject = scene().createObject("Room");
    roomObject.addComponent<engine::BoxCollider>().setIsTrigger(true);
    auto& silence = roomObject.addComponent<game::EnmyRoomSilence>();
    // The sleepers and head points are parallel lists: index v in both belongs to the same
    // variant. All four sleepers share the chair's position and start inactive, so one that is
    // active later was switched on by a script.
    for (int v = 0; v <= 3; ++v) {
        silence.enmySnorings.emplace_back(figure("Sleeper" + std::to_string(v), kChairAt, 180.0f));
        silence.enmySnorings.back()->setActive(false);
        silence.enmySnoringHeadPoint.emplace_back(
            point("Head" + std::to_string(v), kChairAt + glm::vec3(0, 1.3f, 0)));
    }
    silence.camSlerpToEnmy = camera("WakeCam", &object("/Player"));
    silence.EnmyLookRotationpoint = point("LookPoint", {-3.0f, 0.0f, 33.0f});
    silence.enmyReplaceToChair = point("ChairPoint", kChairAt);
    silence.jail2Door = point("JailDoor", {20.0f, 0.0f, 30.0f});
    silence.babyLerpPoint = point("BabyLerpPoint", {10.0f, 1.0f, 10.0f});
    engine::GameObject& baby = figure("Baby", {12.0f, 0.0f, 10.0f}, 0.0f);
    baby.addComponent<engine::NavMeshAgent>().setEnabled(false);
    silence.babyCrying = baby;
}

void EnemyRoomFixture::addChase() {
    engine::GameObject& chaseObject = scene().createObject("Chase");
    auto& script = chaseObject.addComponent<game::Chase_n_Punch_Script>();
    // Runner v stands at x = -2 + 2v, that is -2, 0, 2 and 4, facing the player's side. Its follow
    // point is 6 m and its look point 2 m in front of it, under the same index in their lists.
    for (int v = 0; v <= 3; ++v) {
        script.enemyRunners.emplace_back(
            figure("Runner" + std::to_string(v), {-2.0f + 2 * v, 0.0f, 50.0f}, 180.0f));
        script.enemylerpoint.emplace_back(point("Follow" + std::to_string(v), {-2.0f + 2 * v, 1.6f, 44.0f}));
        script.enemylookPont.emplace_back(point("Look" + std::to_string(v), {-2.0f + 2 * v, 1.6f, 48.0f}));
    }
    script.enemyRunners[2]->setActive(false);
}

bool EnemyRoomFixture::playing(const std::string& path, const std::string& clip) {
    return object(path).get<engine::Animation>().isPlaying(clip);
}

bool EnemyRoomFixture::cameraOn(const std::string& path) {
    return object(path).get<engine::Camera>().enabled();
}

// Index is a position in the hub's list: 0 to 9 are the chapter's sources, 10 and 11 the ones
// startRoom adds.
bool EnemyRoomFixture::sourceOn(std::size_t index) {
    return hub_->allMusicSources[index]->enabled();
}

void EnemyRoomFixture::enterRoom() {
    room().OnTriggerEnter(*playerCollider_);
}

void EnemyRoomFixture::leaveRoom() {
    room().OnTriggerExit(*playerCollider_);
}

void EnemyRoomFixture::hitSomething() {
    engine::GameObject& bucket = point("Bucket", kPlayerAt + glm::vec3(1.0f, 0.0f, 0.0f));
    bucket.addComponent<engine::BoxCollider>();
    auto& body = bucket.addComponent<engine::Rigidbody>();
    // Without gravity the bucket stays where it was put during the step that follows.
    body.setUseGravity(false);
    step();
    // Filled by hand in place of a ray cast, and after the step, so that nothing done in that
    // frame can overwrite it before the click.
    hub_->hit.gameObject = bucket;
    hub_->hit.rigidbody = body;
    hub_->hit.normal = {0.0f, 0.0f, -1.0f};
    game::RayCastingObjects::jail2Enabled = 8;
    hub_->OnClickHittingOthers();
}

} // namespace game_testing
