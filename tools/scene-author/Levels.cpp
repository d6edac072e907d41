/*
 * Assembles the scene of both chapters and returns it as text with its object count. buildLevels
 * first creates the objects, in an order where each step finds the ids and pointers it needs, and
 * then wires them together. References that cross between chapters, HUD, player and hunters are
 * set at the end by wireHunters and wireHub, when all sides exist. The text is taken last, so it
 * holds every change.
 */
#include "Levels.h"

#include "Chapters.h"
#include "Devices.h"
#include "EnemyRooms.h"
#include "Followers.h"
#include "Furnishing.h"
#include "Geometry.h"
#include "HintMarkers.h"
#include "House.h"
#include "Hud.h"
#include "HudWidgets.h"
#include "Hunters.h"
#include "Player.h"
#include "Props.h"
#include "Triggers.h"

namespace scene_author {

namespace {

struct Markers {
    Object* endPoint = nullptr;
    Object* enemyRoomCentre = nullptr;
};

// Fills the controller fields that need objects from several builders. The components come from
// buildGameController, and wireHudAndPlayer handles the part that needs only the HUD and the
// player.
void wireHub(Object& controller, const House& house, const Devices& devices, const Hud& hud,
             const Player& player, const Chapter1& c1, const Chapter2& c2, const Object& dog,
             const Markers& markers) {
    wireHudAndPlayer(controller, hud, player);
    Json& r = controller.component("RayCastingObjects");
    r["keys"] = c1.firstKey->id();
    r["distrucSound"] = "wood_break";
    r["keyFallSound"] = "key_pickup";
    r["doorOpSound"] = "door_open";
    r["clickSound"] = "click";
    r["distructibles"] = Json::array({kCrateDebris, kPotDebris});
    for (int t = 0; t < 3; ++t)
        r["glowSwichTry" + std::to_string(t + 1)] = ids(c2.indicatorSets[t]);
    r["allMusicSources"] = ids(devices.music);
    r["all_Doors"] = ids(house.doors);
    r["all_ObjDevics"] = ids(devices.objects);
    r["jailReplacer"] = c1.jailReplacer->id();
    r["jailReplacerchap2"] = c2.jailReplacer->id();
    // Slot 8 must already hold an object here, because its id is read directly. The slot number is
    // part of the agreement with whatever fills the list.
    r["boy2WithPlyrInJail"] = devices.objects[8]->id();
    // The lock lives under chapter 1's root, built after the play screen: its prompts are bound here.
    for (int i = 0; i < 3; ++i)
        hud.jailGlowHands[i]->component("Button")["onClick"] = Json::array(
            {hud::call(c1.jailLock->id(), "JailGlowBtns.OnclickB_Jail_GlowBtns" + std::to_string(i + 1))});
    r["lockerDogy"] = c1.yardPadlock->id();
    r["zDog"] = dog.id();

    Json& e = controller.component("Events_Scripts");
    // The position in the list matters: the three intro cameras in order, then the player's
    // camera.
    e["camSwicthes"] = Json::array(
        {c1.introCams[0]->id(), c1.introCams[1]->id(), c1.introCams[2]->id(), player.camera->id()});
    e["jailPoint"] = markers.endPoint->id();
    e["enmyRoomPoint"] = markers.enemyRoomCentre->id();

    // Chapter 2 ends at the car; the closets' cabinets count the presses of the glow switches' prompt.
    c2.gameComplete->component("GameComplete")["finalPlayer"] = player.player->id();
    // Appended, not assigned, so the calls the button already has stay in place.
    hud.glowHand->component("Button")["onClick"].push_back(
        hud::call(c2.firstCabinetLock->id(), "ManagementButtons.Others2CheckCompletion"));

    // A copy of chapter 1's list with chapter 2's added behind it; the chapter's own list stays
    // unchanged. Changing the order shifts the place of every later target.
    std::vector<Object*> targets = c1.hintObjects;
    targets.insert(targets.end(), c2.hintObjects.begin(), c2.hintObjects.end());
    buildHintMarkers(controller, targets);
    Json& h = controller.component("Hints");
    h["finalDisPont"] = markers.endPoint->id();

    Json& pointer = controller.component("WayPointerController");
    pointer["target"] = markers.endPoint->id();
}

// Every hunter carries the same arrays and references, so whichever one a look-up finds answers the same.
void wireHunters(const Dog& dog, const Chapter1& c1, const Chapter2& c2, const Hud& hud,
                 const Player& player) {
    // Filled once and passed to every wireHunter call, so a new shared field needs setting only
    // here and writing only there.
    HuntSharedValues shared;
    shared.chapter1Sets = c1.replaceSets;
    shared.chapter2Sets = c2.replaceSets;
    shared.dogSwitches = c1.dogSwitches;
    shared.goldenKeys = c2.goldenKeys;
    shared.dog = dog.dog;
    shared.dogPost = dog.post;
    shared.dogCamera = dog.camera;
    shared.tryScreen = hud.triesScreen;
    shared.gameComplete = c2.gameComplete;
    shared.meter = hud.meter;
    shared.player = player.player;
    shared.firstBoyInJail = c1.jailBoy;
    shared.chapter2JailCentre = c2.jailReplacer;
    // The dog alone gets `doggy` 1 and the yard key as an ignored item; chapter 2's hunters get 0
    // and an empty list.
    wireHunter(*dog.dog, shared, {1, dog.attackCamPlaceholder, {c1.yardKey}});
    for (std::size_t v = 0; v < c2.hunters.size(); ++v)
        wireHunter(*c2.hunters[v], shared, {0, c2.hunterAttackCams[v], {}});
}

// Points outside both chapters: the exit beacon in the back lane and the sleeping-enemy room's centre.
Markers buildMarkers(SceneBuilder& scene) {
    // Both are bare positions without a shape; other components refer to them by id.
    Object& root = scene.root("Markers");
    return {&root.child("EndPoint1").at({4, 0, 29.5}), &root.child("EnemyRoomCentre").at({9.5, 3.5, -4.5})};
}

} // namespace

LevelsScene buildLevels(const std::filesystem::path& sceneFolder) {
    CharacterPrefabs prefabs(sceneFolder);
    SceneBuilder scene;
    // The controller and the dog come before the HUD because its buttons store their ids.
    Object& controller = buildGameController(scene);

    House house = buildHouse(scene);
    Devices devices;
    buildSharedDevices(scene, devices);
    Dog dog = buildDog(scene, prefabs);
    volume(scene.root("YardArea"), "YardVolume", {3.5, 2, 18}, {23, 4, 16}).add("dogAreaAmb");

    Hud hud = buildHud(scene, {controller.id(), dog.dog->id()});
    Chapter1 c1 = buildChapter1(scene, house, devices, prefabs);
    Chapter2 c2 = buildChapter2(scene, house, devices, prefabs);
    // Chapter 1 starts in the front garden facing the house, its camera off while the intro cameras show the
    // walk; the skip, the walk's end or chapter 2's start switch it on.
    Player player = buildPlayer(scene, hud, {-2, 0, -24}, false);
    // These two slots belong to the player's parts, which did not exist when the shared devices
    // were built. They must be filled before wireHub writes the whole list to all_ObjDevics.
    devices.objects[9] = player.punchCam;
    devices.objects[12] = player.body;
    buildRoomAmbience(scene, *player.player);
    wireSleepingEnemyRoom(*c2.enemyRoom, *player.wakeCamera, *c2.baby);
    buildTriggers({c1.root, c2.root, hud.playScreen, player.camera, hud.resumeHolder});
    followThePlayer(*c1.jailBoy, *player.player);

    Object& setup = scene.root("LevelSetup");
    Json& levels = setup.add("Levels");
    // Chapter 1 stands first in this list. playPositions holds chapter 2's start only; chapter 1's
    // start is the position given to buildPlayer above.
    levels["lvls"] = Json::array({c1.root->id(), c2.root->id()});
    levels["playPositions"] = Json::array({c2.start->id()});

    Markers markers = buildMarkers(scene);
    // Wiring starts only after the markers are made, since wireHub stores their ids in four
    // fields.
    wireHunters(dog, c1, c2, hud, player);
    wireHub(controller, house, devices, hud, player, c1, c2, *dog.dog, markers);
    return {scene.sceneText(), scene.objectCount()};
}

} // namespace scene_author
