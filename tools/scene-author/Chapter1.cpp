#include "Chapters.h"
#include "EnemyRooms.h"
#include "Followers.h"
#include "Furnishing.h"
#include "Geometry.h"
#include "Props.h"
#include "Switches.h"

namespace scene_author {

namespace {

// The intro walker and its figures, one per enemy variant; the intro cameras watch the middle figure.
void intro(Object& root, Devices& devices, CharacterPrefabs& prefabs, Chapter1& c) {
    Object& rig = root.child("IntroRig").at({-18, 0, -24});
    rig.add("Rigidbody")["useGravity"] = false;
    rig.component("Rigidbody")["isKinematic"] = true;
    for (int v = 1; v <= 3; ++v)
        devices.objects[20 + v] = &character(rig, prefabs, hunterPrefab(v), "IntroFigure" + std::to_string(v),
                                             {0, 0, 0}, 0, "Walking")
                                       .inactive();
    // Ten points at floor height, about 44 m: the cameras switch as the walker leaves points 4 and 8.
    const Vec3 walk[] = {{-18, 0, -24}, {-14, 0, -24}, {-10, 0, -22}, {-8, 0, -18},  {-10, 0, -14},
                         {-14, 0, -13}, {-17, 0, -15}, {-17, 0, -19}, {-13, 0, -20}, {-6, 0, -12}};
    Object& points = root.child("IntroPoints");
    Json path = Json::array();
    for (std::size_t i = 0; i < std::size(walk); ++i)
        path.push_back(points.child("IntroPoint" + std::to_string(i)).at(walk[i]).id());
    Json& walker = rig.add("Initial_Scene_Script");
    walker["patrolPoints"] = path;
    walker["patrolWalkSpeed"] = 2;
    Object& cams = root.child("IntroCameras");
    c.introCams = {&cinematicCamera(cams, "IntroCam0", {-19, 3, -26}, {10, 20, 0}),
                   &cinematicCamera(cams, "IntroCam1", {-19, 3, -10}, {10, 150, 0}),
                   &cinematicCamera(cams, "IntroCam2", {0, 3.2, -11.5}, {20, -120, 0})};
    // The first intro camera is the one the chapter opens on.
    c.introCams[0]->component("Camera")["enabled"] = true;
    box(root, "SideFence1", {17, 1.1, -9}, {4, 2.2, 0.1}, palette::fence);
}

} // namespace

Chapter1 buildChapter1(SceneBuilder& scene, const House& house, Devices& devices, CharacterPrefabs& prefabs) {
    Chapter1 c;
    Object& root = scene.root("Ch1Root").inactive();
    c.root = &root;
    intro(root, devices, prefabs, c);
    buildDoorOneChase(root, devices, prefabs);

    Object& keys = root.child("Keys");
    box(keys, "KeyBrick", {13, 0.12, -21}, {0.4, 0.24, 0.4}, palette::stone);
    shape(keys, "Flowerpot", "cylinder", {13.45, 0.2, -21.1}, {0.35, 0.4, 0.35}, {0.35, 0.2, 0.14, 1});
    Object& k1 = key(keys, "K1", {13, 0.3, -21});
    lightTheWayToTheFirstKey(root);
    Object& k2 = key(keys, "K2", {-14, -3.8, 8});
    Object& rack = keys.child("KeyRack3").at({kRackPillarX, -2.8, -3.5}).inactive();
    shape(rack, "Board", "box", {0, 0, -0.1}, {0.5, 0.4, 0.04}, palette::wood);
    Object& k3 = key(rack, "K3", {0, -0.05, 0.05});
    devices.objects[5] = &rack;
    Object& k5 = key(keys, "K5", {-4, 1.2, 20});
    // Copies for the later tries, hidden until a capture shows the try's set.
    const Vec3 copies[3][4] = {
        {{-9, -3.8, 9}, {kRackPillarX - 0.15, -2.6, -3.5}, {10.5, -3, -1}, {9, 1.2, 21}},
        {{-14, -3.8, 3}, {kRackPillarX + 0.15, -2.6, -3.5}, {10.5, -3, -2}, {-2, 0.5, 14}},
        {{-9, -3, 5}, {kRackPillarX, -3.15, -3.5}, {10.5, -3, -3}, {1, 1.2, 25}},
    };
    const char* letters[] = {"a", "b", "c"};
    std::vector<Object*> copyKeys;
    for (int t = 0; t < 3; ++t)
        for (int k = 0; k < 4; ++k) {
            copyKeys.push_back(&key(keys, "K" + std::to_string(k + 2) + letters[t], copies[t][k], false));
            c.replaceSets[t].push_back(copyKeys.back());
        }

    // The storeroom: four crates, the key that the fourth drops, the clue, and props.
    Object& store = root.child("Storeroom");
    for (int i = 0; i < 4; ++i)
        breakable(store, "Crate" + std::to_string(i + 1), {1.0 + 2 * i, -4, -8.5});
    Object& hidden = key(store, "HiddenKey", {4, -3.9, -6.5}, false);
    devices.objects[7] = &hidden;
    Object& clue = shape(store, "ClueMark", "quad", {4, -2.5, -9.88}, {1.6, 0.5, 1}, {0.2, 0.9, 0.4, 1});
    clue.component("MeshRenderer")["materials"][0]["_EmissionColor"] = rgba({0.2, 1.2, 0.4, 1});
    clue.inactive();
    devices.objects[6] = &clue;
    decoyKey(store, "DecoyKey", {0, -3.1, 1});
    pickUp(store, "Bottle1", {2, -3.85, -3}, {0.1, 0.3, 0.1}, {0.1, 0.3, 0.15, 1});
    pickUp(store, "Bottle2", {2.4, -3.85, -3.2}, {0.1, 0.3, 0.1}, {0.1, 0.3, 0.15, 1});
    hittable(store, "Bucket1", {6, -3.8, -2}, {0.35, 0.4, 0.35}, palette::steel);
    hittable(store, "Bucket2", {7, -3.8, -1}, {0.35, 0.4, 0.35}, palette::steel);

    // Cell A: the second boy and the point the player wakes at.
    Object& cell = root.child("CellA");
    devices.objects[8] = &companionBoy(cell, "JailBoy", {-9.5, -4, 7.5}, -90, prefabs);
    c.jailBoy = devices.objects[8];
    c.jailReplacer = &cell.child("JailPoint").at({-11.5, -4, 6});

    // The jail room: three buttons on the west wall and the lock beside the jail-room door.
    Object& jail = root.child("JailRoom");
    for (int i = 0; i < 3; ++i)
        jailButton(jail, "JB" + std::to_string(i + 1), "JailGlowBtns" + std::to_string(i + 1),
                   {-14.85, -2.8, -8.0 + 2 * i}, -90);
    c.jailLock = &lock(jail, "JailLock", {-2.15, -2.7, -4.2}, -90);
    c.jailLock->add("JailGlowBtns")["anim"] = c.jailLock->id();

    // The utility room's three switches, named as the game recognises them.
    Object& utility = root.child("Utility");
    for (int i = 0; i < 3; ++i) {
        Object& holder = utility.child("DS" + std::to_string(i + 1));
        c.dogSwitches.push_back(&glowSwitch(holder, "Glow Switch Dog", {14.86, 1.3, 7.0 + i}, 90));
    }

    c.firstKey = &k1;
    c.yardKey = &k5;
    c.hintObjects = {&k1, &k2, &k3, &hidden, &k5};
    for (int t = 0; t < 3; ++t)
        for (int k = 0; k < 4; ++k)
            c.hintObjects.push_back(copyKeys[t * 4 + k]);

    // The yard door's padlock belongs to both chapters' door; it lives with the door.
    c.yardPadlock = &lock(*house.doors[5], "YardPadlock", {0.85, 1.05, -0.08}, 0);
    return c;
}

} // namespace scene_author
