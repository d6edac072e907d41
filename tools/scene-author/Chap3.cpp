/*
 * Assembles the chapter's scene as a tree of objects with JSON components and returns its text and
 * object count. The builders come first and hand back pointers to the objects they made; the wire
 * functions then write those objects' ids into the fields of the script components. A field can
 * name only an object that exists already, so the order in buildChap3 follows who needs whose id.
 * Many lists given to the scripts carry meaning by position, so a new entry in the middle moves
 * the ones after it. The scene owns the objects, and the text is taken once the fields are filled.
 */
#include "Chap3.h"

#include "Chap3Parts.h"
#include "Devices.h"
#include "Geometry.h"
#include "HintMarkers.h"
#include "Hud.h"
#include "HudWidgets.h"
#include "Hunters.h"
#include "Player.h"
#include "Props.h"
#include "Triggers.h"

#include <stdexcept>

namespace scene_author {

namespace {

using namespace chap3;

// Looks at direct children only and returns the first match. A missing name throws, so renaming a
// HUD widget stops the build here and does not leave a button with its old action.
Object& childNamed(Object& parent, const std::string& name) {
    for (const auto& c : parent.children())
        if (c->name() == name) return *c;
    throw std::runtime_error("Chap3: " + parent.name() + " has no child " + name);
}

// By `discounterc3`: element 1 at the start, then one step per pick-up, clear screen or hit.
const std::vector<PanelText> kPanels = {
    {"", ""},
    {"chap3.panel.calm_dog", "Find something to calm the dog."},
    {"chap3.panel.feed_dog", "Put the meat in the dog's bowl at the pen gate."},
    {"chap3.panel.oil_can", "The store-room door is open. Fetch the oil can."},
    {"chap3.panel.pour_oil", "Pour the oil from the south gallery where the monster walks."},
    {"chap3.panel.rope", "Build a trap: fetch the rope from the attic."},
    {"chap3.panel.hook", "Now the hook in the workshop."},
    {"chap3.panel.sandbag", "And the sandbag in the workshop."},
    {"chap3.panel.rig_pendulum", "Rig the pendulum at the north-gallery beam."},
    {"chap3.panel.watch_pendulum", "Watch the pendulum…"},
    {"chap3.panel.bottles", "The pantry is open. Take the crate of bottles."},
    {"chap3.panel.smash_bottles", "From the balcony, smash the bottles into the east corridor."},
    {"chap3.panel.wait_glass", "Wait for the monster to walk onto the glass."},
    {"chap3.panel.chock", "A barrel waits on the ramp. Pull out its chock."},
    {"chap3.panel.set_barrel", "Set the barrel on the ramp."},
    {"chap3.panel.kick_barrel", "Kick the barrel into the monster!"},
    {"chap3.panel.direct_hit", "Direct hit!"},
    {"chap3.panel.fuel_can", "Take the fuel can by the ramp."},
    {"chap3.panel.fire_bowls", "Light the four fire bowls — then wait for the phone."},
};

// Puts source i of the table into music[i], and wireHub passes the list on in that order. The
// spare rows keep later sources in their slots: without Spare2 and Spare3, PunchLaugh would move
// from 4 to 2. The table needs exactly kMusicCount rows, since a missing one would have a null
// name.
void buildMusic(SceneBuilder& scene, const SetPieces& pieces, std::array<Object*, kMusicCount>& music) {
    Object& root = scene.root("Music");
    struct Source {
        const char* name;
        const char* clip;
        bool on;
        bool loop;
        double volume;
    };
    const Source sources[kMusicCount] = {
        {"PhoneCall", "phone_ring", false, true, 1.0},
        {"BackgroundMusic", "ambient_drone", true, true, 0.5},
        {"Spare2", "", false, false, 1.0},
        {"Spare3", "", false, false, 1.0},
        {"PunchLaugh", "punch", false, false, 1.0},
        {"Ambience", "heartbeat", true, true, 0.25},
        {"OneShotFX", "", true, false, 1.0},
        {"DogAttackSound", "dog_growl", false, true, 1.0},
        {"Spare8", "", false, false, 1.0},
        {"Spare9", "", false, false, 1.0},
        {"Spare10", "", false, false, 1.0},
        {"FireCrackle", "fire_crackle", false, true, 0.6},
    };
    for (std::size_t i = 0; i < kMusicCount; ++i) {
        const Source& s = sources[i];
        Object& o = root.child(s.name);
        // The call rings from the phone in the front room.
        if (i == 0) o.at(pieces.phone->position());
        Json& source = o.add("AudioSource");
        if (!s.on) source["enabled"] = false;
        if (*s.clip) source["clip"] = s.clip;
        source["loop"] = s.loop;
        source["volume"] = num(s.volume);
        // Depends on the clip alone, not on `on`: PhoneCall gets true though its component is
        // disabled, and OneShotFX gets false though it is enabled.
        source["playOnAwake"] = *s.clip != '\0';
        music[i] = &o;
    }
}

// Pointers into the scene's tree, valid as long as the SceneBuilder that made them. The order of
// monsterSounds is relied on by wireHandler, which reads it by index.
struct Creatures {
    Object* dog = nullptr;
    Object* dogCam = nullptr;
    Object* kennel = nullptr;
    std::vector<Object*> boneToys;
    Object* monster = nullptr;
    Object* monsterAttackCam = nullptr;
    std::array<Object*, 4> monsterSounds{}; // angry, feet away, feet hit, feet roll
};

// A looping source that starts disabled and does not play on awake, so it is silent until
// something switches it on. The caller keeps its address for wireHandler.
Object& quietSource(Object& parent, const std::string& name, const char* clip) {
    Object& o = parent.child(name);
    Json& source = o.add("AudioSource");
    source["enabled"] = false;
    source["clip"] = clip;
    source["loop"] = true;
    source["playOnAwake"] = false;
    return o;
}

Creatures buildCreatures(SceneBuilder& scene, CharacterPrefabs& prefabs) {
    Creatures c;
    Object& pen = scene.root("DogRoot");
    // The post has the same position as the dog's start below. wireHunters hands it over as
    // dogPost, so move the two together.
    c.kennel = &pen.child("DogPost").at({-22, 0, -2});
    Object& dog = character(pen, prefabs, "Dog", "Dog3", {-22, 0, -2}, 90, "Idle");
    equipHunter(dog, {"dog_growl", "dog_bark"}, 0.35, 0.9, true);
    dog.add("DogAttack");
    // Fed, the dog settles over its bowl.
    dog.component("Animation")["clips"].push_back(
        Json{{"name", "CommobAnim"},
             {"length", 2},
             {"wrap", "loop"},
             {"tracks", Json::array({Json{{"path", ""},
                                          {"property", "localScale"},
                                          {"keys", Json::array({Json::array({0, vec({1, 1, 1})}),
                                                                Json::array({1, vec({1, 0.92, 1})}),
                                                                Json::array({2, vec({1, 1, 1})})})}}})}});
    // As a child of the dog the camera travels with it. It starts disabled, so it does not compete
    // with the player's camera.
    c.dogCam = &dog.child("Dog3Cam").at({0, 0.7, 0.6});
    c.dogCam->add("Camera")["enabled"] = false;
    for (int i = 0; i < 3; ++i) {
        // The toys lie in a slanting row: x is -20.5, -20.1 and -19.7 for BoneToy1 to BoneToy3.
        Object& toy = pen.child("BoneToy" + std::to_string(i + 1)).at({-20.5 + 0.4 * i, 0.05, -1 + 0.3 * i});
        shape(toy, "Bone", "capsule", {0, 0, 0}, {0.06, 0.12, 0.06}, {0.8, 0.78, 0.7, 1}).rotated({0, 0, 90});
        c.boneToys.push_back(&toy);
    }
    volume(scene.root("PenArea"), "PenVolume", {-19, 2, -7}, {14, 4, 18}).add("dogAreaAmb");

    Object& hall = scene.root("MonsterRoot");
    Object& monster = character(hall, prefabs, hunterPrefab(1), "Monster", {2, 0, 8}, 180, "Idle");
    equipHunter(monster, {"zombie_groan", "scream"}, 0.4, 1.8, true);
    monster.add("DogAttack");
    // Only the traps feel it: a small trigger the pendulum's zone and the glass slab react to.
    Object& sensor = monster.child("MonsterSensor").tagged("PenduON").onLayer("IgnoreRaycast").at({0, 1, 0});
    // Kinematic and free of gravity, the sensor stays where the monster carries it and does not
    // fall on its own.
    Json& body = sensor.add("Rigidbody");
    body["isKinematic"] = true;
    body["useGravity"] = false;
    Json& trigger = sensor.add("BoxCollider");
    trigger["isTrigger"] = true;
    trigger["size"] = vec({0.4, 0.4, 0.4});
    // Stands 0.8 in front of the monster and is turned by 180 degrees to look back at it, whereas
    // the dog's camera keeps the dog's own heading.
    c.monsterAttackCam = &monster.child("MonsterAttackCam").at({0, 1.7, 0.8}).rotated({10, 180, 0});
    c.monsterAttackCam->add("Camera")["enabled"] = false;
    c.monsterSounds = {&quietSource(monster, "AngrySound", "zombie_groan"),
                       &quietSource(monster, "FeetAwaySound", "footstep"),
                       &quietSource(monster, "FeetHitSound", "glass_break"),
                       &quietSource(monster, "FeetRollSound", "wood_break")};
    c.dog = &dog;
    c.monster = &monster;
    return c;
}

// What the code addresses though chapter 3 never uses it, kept out of the way.
struct Spare {
    Object* farAway = nullptr;
    Object* dummy = nullptr;
    Object* padlock = nullptr;
    std::array<Object*, 3> introCams{};
    std::array<Object*, 3> glowSets{};
    Object* tryScreen = nullptr;
    Object* gameComplete = nullptr;
};

// Gives the scripts' fields real ids to hold while nothing here comes into play: the objects are
// parked at y = -500, made inactive, or both. FarAway is the one parked object left active.
Spare buildSpare(SceneBuilder& scene) {
    Spare s;
    Object& root = scene.root("Ch3Spare");
    s.farAway = &root.child("FarAway").at({0, -500, 0});
    s.dummy = &root.child("Dummy").at({0, -500, 0}).inactive();
    s.padlock = &root.child("DummyPadlock").at({0, -500, 0}).inactive();
    s.padlock->add("Animation")["playAutomatically"] = false;
    s.padlock->child("open");
    s.padlock->child("shut");
    for (int i = 0; i < 3; ++i) {
        // Inactive from the start. wireHub lists these three ahead of the player's camera, which
        // therefore sits at index 3 of camSwicthes.
        s.introCams[i] = &cinematicCamera(root, "DummyCam" + std::to_string(i), {0, -500, 0}, {0, 0, 0});
        s.introCams[i]->inactive();
        s.glowSets[i] = &root.child("GlowDummy" + std::to_string(i)).inactive();
    }
    s.tryScreen = &root.child("DummyTriesScreen").inactive();
    s.gameComplete = &root.child("DummyGameComplete").inactive();
    // The chapter's script switches the scene's one sleeper room off at its start, before it marks the
    // scene as chapter 3: this one has no collider and sleepers that are only placeholders.
    Object& room = root.child("DummyEnemyRoom");
    Json& silence = room.add("EnmyRoomSilence");
    silence["enabled"] = false;
    Json sleepers = Json::array();
    for (int i = 0; i < 4; ++i)
        sleepers.push_back(room.child("Sleeper" + std::to_string(i)).inactive().id());
    silence["enmySnorings"] = sleepers;
    silence["jail2Door"] = s.dummy->id();
    return s;
}

// Returns the suspense watcher, whose prompt is `handUi`.
Object& buildSegments(SceneBuilder& scene, Object& handUi) {
    Object& root = scene.root("Segments");
    Object& atticDetail = root.child("AtticDetail").inactive();
    box(atticDetail, "Crates", {-8.5, 7.4, 11}, {0.8, 0.8, 0.8}, palette::wood);
    Object& galleryClutter = root.child("GalleryClutter");
    box(galleryClutter, "Sacks", {-9.3, 3.8, 4}, {0.6, 0.6, 0.9}, {0.4, 0.33, 0.22, 1});
    // The two volumes undo each other: SG3a, up by the attic, names the attic's detail to go on
    // and the gallery's clutter to go off, and SG3b names the reverse. The scene starts in the
    // state SG3b asks for, with the detail inactive and the clutter active.
    Json& upper = volume(root, "SG3a", {-9, 8, 8}, {2, 2, 2}).add("SegmentsONOFF");
    upper["go_ON"] = atticDetail.id();
    upper["go_OFF"] = galleryClutter.id();
    Json& lower = volume(root, "SG3b", {-9, 4.5, 2.5}, {2, 2, 1.5}).add("SegmentsONOFF");
    lower["go_ON"] = galleryClutter.id();
    lower["go_OFF"] = atticDetail.id();
    // A scarecrow in the attic: looked at, it vanishes while the camera shakes.
    Object& scarecrow = root.child("Scarecrow").tagged("Suspense").at({-7.5, 7, 7});
    box(scarecrow, "Body", {0, 0.9, 0}, {0.5, 1.8, 0.3}, {0.35, 0.28, 0.15, 1});
    // This empty child has the same name as objCode below; change the two together.
    scarecrow.child("scarecrow");
    Object& watcher = root.child("S3");
    Json& suspense = watcher.add("SuddenSuspence");
    suspense["partclEffct"] = kSuspenseBurst;
    suspense["handUi"] = handUi.id();
    suspense["objCode"] = "scarecrow";
    return watcher;
}

// The modal panel up at the scene start: its Start gives the controls.
void buildStartPanel(SceneBuilder& scene, int controller) {
    Object& canvas = hud::canvas(scene, "Chap3StartCanvas", 30);
    Object& panel = hud::image(canvas, "ChapterStartPanel", hud::stretch(), hud::colors::veil);
    Object& card = hud::image(panel, "Card", hud::anchored(0.5, 0.5, 560, 300, 0, 0), hud::colors::card);
    hud::label(card, "chap3.title", "CHAPTER 3 — THE BARN", 40, hud::anchored(0.5, 0.5, 520, 60, 0, -80));
    // The calls are listed in order: the controller's GamePlay.Paused first, then hiding the
    // panel. Hiding the panel takes the card and this button with it.
    hud::textButton(card, "Start", "chap3.start", "START", 50, hud::colors::action,
                    Json::array({hud::call(controller, "GamePlay.Paused", 1),
                                 hud::call(panel.id(), "GameObject.SetActive", false)}));
}

// The play HUD of Levels, bound to chapter 3's script where the chain takes over.
void rebindHud(Hud& hud, int handler) {
    // Assigning replaces the whole list of calls, so whatever buildHud bound to this button is
    // gone and a press reaches the chapter's script alone.
    hud.handgui->component("Button")["onClick"] =
        Json::array({hud::call(handler, "Chapter3Handler.PickUp_Objects")});
    hud.doorgui->component("Button")["onClick"] =
        Json::array({hud::call(handler, "Chapter3Handler.OPEN_Door_Individual")});
    // Continue belongs to the clear screen's card. Its two calls are EnableMonster, then Resume.
    Object& card = childNamed(*hud.clear, "Card");
    childNamed(card, "Continue").component("Button")["onClick"] = Json::array(
        {hud::call(handler, "Chapter3Handler.EnableMonster"), hud::call(handler, "Chapter3Handler.Resume")});
    // A restart would resume the chain at a stage the fresh scene cannot serve.
    childNamed(childNamed(*hud.pause, "Card"), "Restart").inactive();
}

// Bundles what the wire functions need. Except for the prompt's pointer and hintTargets it holds
// references to buildChap3's locals, so it must not outlive them. The const covers the structs,
// not the objects they point to: wireHunters still changes the dog and the monster through it.
struct Wiring {
    const House& house;
    const SetPieces& pieces;
    const Cast& cast;
    const Markers& markers;
    const Creatures& creatures;
    const Spare& spare;
    const Hud& hud;
    const Player& player;
    const std::array<Object*, kMusicCount>& music;
    const Object* suspensePrompt;
    std::vector<Object*> hintTargets;
};

// Lets wireHudAndPlayer fill the common fields first, then adds or overwrites the chapter's own.
void wireHub(Object& controller, const Wiring& w) {
    wireHudAndPlayer(controller, w.hud, w.player);
    Json& r = controller.component("RayCastingObjects");
    r["keys"] = w.pieces.meat->id();
    r["distrucSound"] = "wood_break";
    r["keyFallSound"] = "key_pickup";
    r["doorOpSound"] = "door_open";
    r["clickSound"] = "click";
    r["distructibles"] = Json::array({kCrateDebris, kPotDebris});
    // For t = 0 this writes glowSwichTry1 with the id of glowSets[0] three times over: one
    // inactive object fills the three places of a set.
    for (int t = 0; t < 3; ++t)
        r["glowSwichTry" + std::to_string(t + 1)] =
            Json::array({w.spare.glowSets[t]->id(), w.spare.glowSets[t]->id(), w.spare.glowSets[t]->id()});
    r["allMusicSources"] = ids(w.music);
    r["all_Doors"] = ids(w.house.doors);
    r["all_ObjDevics"] = ids(w.pieces.devices);
    r["jailReplacer"] = w.spare.farAway->id();
    r["jailReplacerchap2"] = w.spare.farAway->id();
    r["boy2WithPlyrInJail"] = w.spare.dummy->id();
    r["lockerDogy"] = w.spare.padlock->id();
    r["zDog"] = w.creatures.dog->id();

    Json& e = controller.component("Events_Scripts");
    e["camSwicthes"] = Json::array({w.spare.introCams[0]->id(), w.spare.introCams[1]->id(),
                                    w.spare.introCams[2]->id(), w.player.camera->id()});
    e["jailPoint"] = w.spare.farAway->id();
    e["enmyRoomPoint"] = w.spare.dummy->id();

    Json& h = controller.component("Hints");
    // Hints and the way pointer both start out on the fourth fire bowl.
    h["finalDisPont"] = w.pieces.fireBowls[3]->id();

    // The move from `meter` to `meterChp3` below needs `meter` to be set by now, so this has to
    // follow the common wiring.
    Json& pointer = controller.component("WayPointerController");
    pointer["target"] = w.pieces.fireBowls[3]->id();
    // Chapter 3 counts its hints on its own: the meter reads the distance to its stage's target only.
    pointer["meterChp3"] = pointer["meter"];
    pointer.erase("meter");
}

// Both hunters receive the same shared values; the last argument holds what is their own, such as
// the attack camera. The bone toys go to the dog, and the monster's list is empty. Fields for
// things this chapter lacks point at the inactive dummy.
void wireHunters(const Wiring& w) {
    HuntSharedValues shared;
    shared.dog = w.creatures.dog;
    shared.dogPost = w.creatures.kennel;
    shared.dogCamera = w.creatures.dogCam;
    shared.tryScreen = w.spare.tryScreen;
    shared.gameComplete = w.spare.gameComplete;
    shared.meter = w.spare.dummy;
    shared.player = w.player.player;
    shared.firstBoyInJail = w.spare.dummy;
    shared.chapter2JailCentre = w.spare.dummy;
    wireHunter(*w.creatures.dog, shared, {1, w.creatures.dogCam, w.creatures.boneToys});
    wireHunter(*w.creatures.monster, shared, {0, w.creatures.monsterAttackCam, {}});
}

void wireHandler(Object& chapter, const Wiring& w) {
    Json& c = chapter.component("Chapter3Handler");
    const Object* monster = w.creatures.monster;
    // The script's array has four slots and this chapter has one monster, in slot 2. One inactive
    // object fills the other three.
    Object& unused = chapter.child("EnemyUnused").inactive();
    c["enemy"] = Json::array({unused.id(), unused.id(), monster->id(), unused.id()});
    c["monstrSlipCam"] = ids(w.cast.slipCams);
    c["enemyPendHit"] = ids(w.cast.pendulumHits);
    c["enmyGlass"] = ids(w.cast.onGlass);
    c["monstAtBarel"] = ids(w.cast.atBarrel);
    c["monsCrying"] = ids(w.cast.crying);
    c["particles_Chap3"] = ids(w.markers.markers);
    c["slipPartcls_In_All"] = ids(w.pieces.slickGlints);
    // The first three pickups are also the hint targets 6, 7 and 8, so their order matters there
    // as well.
    c["pickups"] = ids(w.pieces.pickups);
    c["brokenGlasses"] = ids(w.pieces.brokenGlasses);
    // The suspense prompt is not part of Hud, so it is added by hand at the end. A new hand button
    // has to be listed here too if it is to be hidden with the others.
    c["handsToHide"] =
        Json::array({w.hud.handgui->id(), w.hud.doorgui->id(), w.hud.handguiDumy->id(),
                     w.hud.hand4Others->id(), w.hud.hand2Distruct->id(), w.hud.hand2pikdrop->id(),
                     w.hud.glowHand->id(), w.hud.jailGlowHands[0]->id(), w.hud.jailGlowHands[1]->id(),
                     w.hud.jailGlowHands[2]->id(), w.suspensePrompt->id()});
    c["audioClips"] = Json::array(
        {"dog_growl", "zombie_groan", "hit", "wood_break", "glass_break", "fire_crackle", "zombie_groan"});
    // The indices follow the order buildCreatures stored the sounds in: 0 is AngrySound and 3 is
    // FeetRollSound.
    c["monsAngryAudSrce"] = w.creatures.monsterSounds[0]->id();
    c["monsFeetAwSond"] = w.creatures.monsterSounds[1]->id();
    c["monsFeetHitSond"] = w.creatures.monsterSounds[2]->id();
    c["monsFeetRollSond"] = w.creatures.monsterSounds[3]->id();
    c["eventComonCam"] = w.cast.eventCam->id();
    c["pendulumCam"] = w.cast.pendulumCam->id();
    c["glassTrigger"] = w.pieces.glassSlab->id();
    c["barrel"] = w.pieces.rollingBarrel->id();
    c["barrelParent"] = w.pieces.barrelCarrier->id();
    c["bGlassCam"] = w.cast.glassCam->id();
    c["dogMeet"] = w.cast.dogMeet->id();
    c["dog"] = w.creatures.dog->id();
    c["barrelSet"] = w.pieces.standingBarrel->id();
    c["pendulum"] = w.pieces.pendulum->id();
    c["penduTriger"] = w.pieces.pendulumZone->id();
    c["barrelTriger"] = w.markers.kickProp->id();
    c["monsCryingCam"] = w.cast.cryingCam->id();
    c["finalDocs"] = w.pieces.rescueFlare->id();
}

// Indexed by `hintConter3`; 3, 4 and 5 are the one monster whichever variant plays it.
std::vector<Object*> hintTargets(const SetPieces& p, const Creatures& c) {
    // Counting from 0, the meat is 0, the three pickups are 6 to 8, devices[19] is 16, and the
    // fire bowls follow from 17. A target added or removed in the middle shifts the stages after
    // it.
    std::vector<Object*> t = {p.meat,        p.dogBowl,     p.oilCan,     c.monster,     c.monster,
                              c.monster,     p.pickups[0],  p.pickups[1], p.pickups[2],  p.pendulumMount,
                              p.devices[20], p.balconySpot, p.dragPoint,  p.barrelChock, p.barrelSpot,
                              p.kickSpot,    p.devices[19]};
    for (Object* bowl : p.fireBowls)
        t.push_back(bowl);
    return t;
}

} // namespace

Chap3Scene buildChap3(const std::filesystem::path& sceneFolder) {
    // One prefab store serves both the creatures and the cast.
    CharacterPrefabs prefabs(sceneFolder);
    SceneBuilder scene;
    Object& controller = buildGameController(scene);

    House house = buildHouse(scene);
    Creatures creatures = buildCreatures(scene, prefabs);
    // Comes after the creatures because the HUD is given the dog's id, and before the player, who
    // is built with the HUD.
    Hud hud = buildHud(scene, {controller.id(), creatures.dog->id(), "Hints.RewardVideoAtChap3"}, kPanels);
    SetPieces pieces = buildSetPieces(scene);
    std::array<Object*, kMusicCount> music{};
    buildMusic(scene, pieces, music);
    Cast cast = buildCast(scene, prefabs);
    // The chapter object is made early with an empty script because the markers and the HUD's
    // buttons need its id. wireHandler fills the script in at the end, when the objects it names
    // exist.
    Object& chapter = scene.root("Chapter3");
    chapter.add("Chapter3Handler");
    Markers markers = buildMarkers(scene, pieces, chapter.id());
    Player player = buildPlayer(scene, hud, {-6, 0, -14}, true);
    // Above every cut-scene camera.
    player.camera->component("Camera")["depth"] = 10;
    // Slot 12 of the devices is the player's body, which buildSetPieces could not know. It must be
    // set before wireHub turns the list into ids.
    pieces.devices[12] = player.body;
    Spare spare = buildSpare(scene);
    // The prompt and its watcher need each other's id. The button is therefore made first with no
    // calls, the watcher is built with the button's id, and the click is bound to the watcher
    // afterwards.
    Object& suspensePrompt =
        hud::button(*hud.playScreen, "SuspenseHand", hud::anchored(0.5, 0.5, 110, 110, 0, 120),
                    hud::colors::plate, Json::array());
    suspensePrompt.inactive();
    Object& watcher = buildSegments(scene, suspensePrompt);
    suspensePrompt.component("Button")["onClick"] =
        Json::array({hud::call(watcher.id(), "SuddenSuspence.CallSuspense")});
    buildStartPanel(scene, controller.id());
    rebindHud(hud, chapter.id());

    // Built once the last piece is in place: hintTargets reads the devices and pickups here and
    // keeps its own list of pointers.
    Wiring w{house,
             pieces,
             cast,
             markers,
             creatures,
             spare,
             hud,
             player,
             music,
             &suspensePrompt,
             hintTargets(pieces, creatures)};
    buildHintMarkers(controller, w.hintTargets);
    wireHub(controller, w);
    wireHunters(w);
    wireHandler(chapter, w);
    // The text is written last, so it includes what the wire functions have set.
    return {scene.sceneText(), scene.objectCount()};
}

} // namespace scene_author
