/*
 * Builds the chapter 3 test scene in code and offers shortcuts to act on it and read it. The
 * constructor sets the selections and counters that the game reads, then startChapter loads the
 * scene file, creates the objects and wires them into the fields of the game scripts before
 * running one frame. The accessors rely on pointers set during that layout, so startChapter has to
 * come before them. Most objects that the chapter reveals later begin inactive, which lets a test
 * see them being switched on.
 */
#include "chapters/support/Chapter3Fixture.h"

#include "ProgressKeys.h"
#include "ads/Hints.h"
#include "enemies/DogAttack.h"
#include "enemies/PatrolBehaviorNew.h"
#include "enemies/randommove.h"
#include "engine/anim/Animation.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Text.h"
#include "engine/world/SceneManager.h"
#include "interaction/Events_Scripts.h"
#include "interaction/GamePlay.h"
#include "interaction/RayCastingObjects.h"
#include "interaction/WayPointerController.h"
#include "menu/Menu_S.h"

namespace game_testing {

namespace {

constexpr std::size_t kSources = 12;
constexpr std::size_t kDoors = 12;
constexpr std::size_t kDevices = 21;
// Four entries give the indices 0 to 3, so a variant number can serve directly as an index, as
// variant 2 does with the monster in enemy[2].
constexpr std::size_t kPerVariant = 4;

engine::AnimationClip clip(const char* name) {
    // Looping keeps a started clip playing however long a test steps, so a later check by name
    // still finds it.
    return {name, 1.0f, engine::WrapMode::Loop, {}};
}

} // namespace

Chapter3Fixture::Chapter3Fixture() {
    useScenes(testScenes("chapters"));
    // These are static and outlive a test, so they are set again here to keep one test's progress
    // out of the next.
    game::Hints::hintController = 0;
    game::GamePlay::counDownCntroler = 0;
    game::GamePlay::my_Scene = 0;
    game::Menu_S::level_Selectr = 2;
    // The stored variant has to agree with makeHandler, which puts the only full creature in slot
    // 2 of the enemy list.
    prefs().setInt(game::keys::kEnemySelection, 2);
}

void Chapter3Fixture::startChapter() {
    load("Chap3");
    // The dog comes first because makeHandler stores it in the script's dog field.
    dog_ = &makeCreature("Dog");
    // The script comes before the play screen in scene order: its start must still win.
    makeHandler();
    makeHub();
    makeScreens();
    // The scripts' fields have to be filled before this first frame, since their Start methods run
    // in it.
    step();
}

engine::GameObject& Chapter3Fixture::make(const std::string& name, bool active) {
    // The running number keeps names distinct across the whole scene: the dog, made first, is
    // "Dog#0" and the script's object "Chapter3#1". A lookup by plain name would therefore miss
    // them, which is why the fixture keeps pointers.
    engine::GameObject& made = scene().createObject(name + "#" + std::to_string(made_++));
    made.setActive(active);
    return made;
}

std::vector<engine::Handle<engine::GameObject>> Chapter3Fixture::makeAll(const std::string& prefix,
                                                                         std::size_t count, bool active) {
    std::vector<engine::Handle<engine::GameObject>> made;
    for (std::size_t i = 0; i < count; ++i)
        made.emplace_back(make(prefix, active));
    return made;
}

engine::GameObject& Chapter3Fixture::makeCreature(const std::string& name) {
    engine::GameObject& creature = make(name);
    creature.addComponent<engine::NavMeshAgent>();
    creature.addComponent<game::randommove>();
    auto& animation = creature.addComponent<engine::Animation>();
    for (const char* name1 : {"CommobAnim", "Idle", "walk", "Zombie Running"})
        animation.addClip(clip(name1));
    creature.addComponent<game::DogAttack>();
    return creature;
}

void Chapter3Fixture::makeHub() {
    auto& hub = make("Hub").addComponent<game::RayCastingObjects>();
    for (const auto& door : makeAll("Door", kDoors, true)) {
        door->setTag("Untagged");
        door->addComponent<engine::Animation>().addClip(clip("Open All"));
        hub.all_Doors.push_back(door);
    }
    for (std::size_t i = 0; i < kSources; ++i) {
        auto& audio = make("Source").addComponent<engine::AudioSource>();
        // Sources begin silent and disabled, so one found enabled or playing later was switched on
        // by the chapter.
        audio.setPlayOnAwake(false);
        audio.setEnabled(false);
        hub.allMusicSources.emplace_back(audio);
    }
    hub.all_ObjDevics = makeAll("Device", kDevices, false);
    holdPoint = &make("HoldPoint");
    holdPoint->transform().setPosition({0.5f, -0.3f, 0.8f});
    hub.replacer = *holdPoint;
    // The camera comes from the loaded scene file, not from this fixture, so the hub can only be
    // built after load.
    hub.maiCam = mainCamera().transform();
}

void Chapter3Fixture::makeScreens() {
    auto& play = make("GamePlay").addComponent<game::GamePlay>();
    playScreen = &make("PlayScreen");
    clearScreen = &make("Clear", false);
    play.PlayScreen = *playScreen;
    play.Touch = make("Touch");
    play.Clear = *clearScreen;
    play.Pause = make("Pause", false);

    auto& events = make("Events").addComponent<game::Events_Scripts>();
    events.Discriptions = makeAll("Panel", 20, false);
    events.discOuter = make("Disc");

    auto& hints = make("Hints").addComponent<game::Hints>();
    hintButton = &make("HintButton", false);
    hints.hintBtn = *hintButton;

    auto& pointer = make("Pointer").addComponent<game::WayPointerController>();
    meter = &make("Meter");
    pointer.meterChp3 = meter->addComponent<engine::Text>();
}

void Chapter3Fixture::makeHandler() {
    handler_ = &make("Chapter3").addComponent<game::Chapter3Handler>();
    game::Chapter3Handler& h = *handler_;
    // Placeholders fill the slots of the other variants; slot 2 is then replaced by a complete
    // creature. monster() reads that slot, so the replacement must precede the calls to it below.
    h.enemy = makeAll("Placeholder", 4, false);
    h.enemy[2] = makeCreature("Monster");
    monster().setActive(false);
    // The hunt starts switched off, so monsterAttacks() is false until something enables it. The
    // wandering component is left as makeCreature added it.
    monster().get<game::DogAttack>().setEnabled(false);
    // All four sounds sit on the monster itself, each as its own source, so the fields must be
    // told apart by component and not by object.
    for (auto* field : {&h.monsAngryAudSrce, &h.monsFeetAwSond, &h.monsFeetHitSond, &h.monsFeetRollSond}) {
        auto& sound = monster().addComponent<engine::AudioSource>();
        sound.setPlayOnAwake(false);
        sound.setEnabled(false);
        *field = sound;
    }
    h.monstrSlipCam = makeAll("SlipCam", kPerVariant, false);
    h.enemyPendHit = makeAll("PendHit", kPerVariant, false);
    h.enmyGlass = makeAll("OnGlass", kPerVariant, false);
    h.monstAtBarel = makeAll("AtBarrel", kPerVariant, false);
    for (const auto& figure : h.monstAtBarel)
        figure->addComponent<engine::Animation>().addClip(clip("Zombie Running"));
    h.monsCrying = makeAll("Crying", kPerVariant, false);
    h.particles_Chap3 = makeAll("Marker", 19, false);
    h.slipPartcls_In_All = makeAll("Slick", 3, false);
    h.pickups = makeAll("Pickup", 4, true);
    h.brokenGlasses = makeAll("Shard", 2, false);
    // Gravity is off at the start, so a test can tell when the shards are made to fall.
    for (const auto& shard : h.brokenGlasses)
        shard->addComponent<engine::Rigidbody>().setUseGravity(false);
    h.handsToHide = makeAll("Hand", 2, true);
    h.audioClips.resize(7);
    // Each field gets its own hidden object; they share the prefix "Piece" and differ only by
    // number.
    for (auto* field : {&h.eventComonCam, &h.pendulumCam, &h.glassTrigger, &h.bGlassCam, &h.dogMeet,
                        &h.penduTriger, &h.barrelTriger, &h.monsCryingCam, &h.finalDocs})
        *field = make("Piece", false);
    h.barrelParent = make("BarrelCarrier", false);
    h.barrelParent->addComponent<game::PatrolBehaviorNew>().setEnabled(false);
    // The barrel exists twice: the rolling one is hidden while the standing one is shown, ready
    // for a swap.
    h.barrel = make("RollingBarrel", false);
    h.barrelSet = make("StandingBarrel");
    h.barrelSet->addComponent<engine::Animation>().addClip(clip("Barrel Set"));
    h.pendulum = make("Pendulum", false);
    auto& swing = h.pendulum->addComponent<engine::Animation>();
    for (const char* name : {"Setting Up Pendulum", "Pendulum 1"})
        swing.addClip(clip(name));
    h.dog = *dog_;
}

engine::GameObject& Chapter3Fixture::mainCamera() {
    return *scenes().findByPath("/Main Camera");
}

engine::AudioSource& Chapter3Fixture::source(std::size_t index) {
    // Goes through the script's own rayCastObj, which makeHandler does not fill in, so the index
    // is that of the hub's list, 0 to 11.
    return *handler_->rayCastObj->allMusicSources[index];
}

void Chapter3Fixture::lookAt(engine::GameObject& object) {
    // Writes the static look result directly, with no ray cast or camera turn; it stays until
    // something overwrites it.
    game::RayCastingObjects::fetchInfo_4C3 = object;
}

void Chapter3Fixture::pickUpSomething() {
    engine::GameObject& thing = make("Thing");
    thing.setTag("key1");
    thing.addComponent<engine::BoxCollider>();
    thing.addComponent<engine::MeshRenderer>();
    // The look must be set before the pick-up call, which takes no argument saying what to pick
    // up.
    lookAt(thing);
    handler_->PickUp_Objects();
}

void Chapter3Fixture::dropAndWatch() {
    handler_->DROP_Objects();
    // The extra 0.05 s carries the test just past the cut-scene's 3 s mark. With the next 8 s the
    // total is 11.05 s, so the clear due at 11 s has happened too.
    stepSeconds(3.05f);
    stepSeconds(8.0f);
}

float Chapter3Fixture::monsterSpeed() {
    return monster().get<engine::NavMeshAgent>().speed();
}
bool Chapter3Fixture::monsterAttacks() {
    return monster().get<game::DogAttack>().enabled();
}
bool Chapter3Fixture::monsterWanders() {
    return monster().get<game::randommove>().enabled();
}

bool Chapter3Fixture::playing(engine::GameObject& object, const char* clip1) {
    return object.get<engine::Animation>().isPlaying(clip1);
}

} // namespace game_testing
