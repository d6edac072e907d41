#include "Chapters.h"
#include "Doors.h"
#include "EnemyRooms.h"
#include "Followers.h"
#include "Geometry.h"
#include "Hunters.h"
#include "Props.h"
#include "Switches.h"

#include <tuple>
#include <utility>

namespace scene_author {

namespace {

// Each closet's three switches open its cabinet.
constexpr int kPressesPerCloset = 3;

// A lit niche in the back corridor's north wall with its key.
std::pair<Object*, Object*> keyBox(Object& parent, int index, double x) {
    const std::string n = std::to_string(index);
    Object& box = parent.child("KeyBox" + n).at({x, 1.3, 9.85}).inactive();
    shape(box, "Niche", "box", {0, 0, 0.05}, {0.5, 0.5, 0.1}, palette::dark);
    Json& light = box.child("Glow").at({0, 0.2, -0.2}).add("Light");
    light["color"] = rgba({1.0, 0.85, 0.5, 1});
    light["intensity"] = 0.4;
    light["range"] = 2.5;
    Object& k = key(box, "KA" + n, {0, -0.1, -0.05});
    return {&box, &k};
}

// A jail-door leaf in Cell B's frame: barred, frozen until the seventh hit frees it.
Object& jailLeaf(Object& parent, const std::string& name, bool active) {
    // Leant a little out of the cell, so the leaf freed by the breaking hit falls into the corridor rather
    // than standing balanced in its doorway.
    Object& leaf = parent.child(name).at({-11, 1.1, 8.1}).rotated({0, 0, -3});
    if (!active) leaf.inactive();
    leaf.add("BoxCollider")["size"] = vec({0.08, 2.2, 1.2});
    Json& rb = leaf.add("Rigidbody");
    rb["mass"] = 40;
    rb["constraints"] = "FreezeAll";
    for (int i = 0; i < 5; ++i)
        shape(leaf, "Bar " + std::to_string(i + 1), "box", {0, 0, -0.48 + 0.24 * i}, {0.04, 2.2, 0.04},
              palette::steel);
    shape(leaf, "Rail", "box", {0, 0.6, 0}, {0.05, 0.06, 1.2}, palette::steel);
    return leaf;
}

// A fuse cabinet on a closet wall that runs along x, its door and lock facing into the closet (towards +z
// or -z).
Object& closetCabinet(Object& parent, const std::string& name, double x, double wallZ, double facing) {
    Object& cabinet = parent.child(name);
    box(cabinet, "Cabinet", {x, 1.3, wallZ + 0.2 * facing}, {0.5, 0.6, 0.2}, palette::steel);
    Object& padlock = lock(cabinet, name + "Lock", {x, 1.3, wallZ + 0.33 * facing}, facing > 0 ? 180 : 0);
    padlock.add("ManagementButtons")["counterBtnOthers"] = kPressesPerCloset;
    return padlock;
}

// A zombie-like hunter: it walks in from the street at the start and then hunts the front half of the
// ground floor. Its walk-in hands over to the collider, agent, wandering and attack, all off until then.
// The hunter and its attack camera.
std::pair<Object*, Object*> hunter(Object& parent, CharacterPrefabs& prefabs, int variant,
                                   const Json& walkIn) {
    const std::string name = hunterPrefab(variant);
    Object& h = character(parent, prefabs, name, name, {0, 0, -28}, 0, "Walking").inactive();
    equipHunter(h, {"zombie_groan", "scream"}, 0.4, 2.0, false);
    // Every area but the doorways' floor: the house's doors bound its part of the house whether they stand
    // open or not, so the task doors the player opens never lead it to the back rooms and the stairs, nor
    // the front door out to the garden and the lane.
    h.component("NavMeshAgent")["areaMask"] = kAllAreas & ~kDoorwayArea;
    h.add("DogAttack")["enabled"] = false;
    Json& walker = h.add("Initial_Scene_Script");
    walker["patrolPoints"] = walkIn;
    walker["patrolWalkSpeed"] = 2;
    // Shown by the attack: it looks back at the hunter's face from where the player stood.
    Object* attackCam = &h.child("HunterAttackCam").at({0.3, 1.75, 1.1}).rotated({8, 190, 0}).inactive();
    Json& camera = attackCam->add("Camera");
    camera["fieldOfView"] = 55;
    camera["backgroundColor"] = Json::array({0, 0, 0.01, 1.0});
    Json& glow = attackCam->child("FaceLight").at({0, 0.1, 0.2}).add("Light");
    glow["lightType"] = "spot";
    glow["color"] = rgba({1.0, 0.92, 0.8, 1});
    glow["intensity"] = 1.2;
    glow["range"] = 6;
    glow["spotAngle"] = 50;
    return {&h, attackCam};
}

// One hunter of each variant on the same walk-in, all hidden: the chapter shows the one of "EnemySelection".
void hunters(Object& root, CharacterPrefabs& prefabs, Chapter2& c) {
    Object& parent = root.child("Hunters");
    const Vec3 walk[] = {{0, 0, -28}, {0, 0, -18}, {0, 0, -11}, {0, 0, -6}, {4, 0, -7}, {9, 0, -3}};
    Object& points = root.child("HunterWalkIn");
    Json path = Json::array();
    for (std::size_t i = 0; i < std::size(walk); ++i)
        path.push_back(points.child("WalkInPoint" + std::to_string(i)).at(walk[i]).id());
    Json shown = Json::array({nullptr});
    for (int v = 1; v <= 3; ++v) {
        std::tie(c.hunters[v - 1], c.hunterAttackCams[v - 1]) = hunter(parent, prefabs, v, path);
        shown.push_back(c.hunters[v - 1]->id());
    }
    parent.add("EnemyVariant")["variants"] = shown;
}

} // namespace

Chapter2 buildChapter2(SceneBuilder& scene, const House& house, Devices& devices, CharacterPrefabs& prefabs) {
    Chapter2 c;
    Object& root = scene.root("Ch2Root").inactive();
    c.root = &root;
    c.start = &root.child("Ch2Start").at({-9, 0, -5}).rotated({0, 90, 0});
    box(root, "StairsBlocker", {2, 0.6, 1}, {2, 1.2, 2}, palette::wood);

    // The two glow-switch tasks: closet C1 in the living room, C2 in the dining room.
    Object& tasks = root.child("GlowTasks");
    std::vector<Object*> t1 = glowSwitchRow(tasks, "T1", {-14.86, 1.3, -9.3}, {0, 0, 0.5}, -90, true);
    std::vector<Object*> t2 = glowSwitchRow(tasks, "T2", {-5.86, 1.3, 3.3}, {0, 0, 0.5}, -90, true);
    // Their cabinets open in the order of the tasks, three presses each; the first cabinet's lock counts.
    Object& firstLock = closetCabinet(tasks, "C1Fuse", -13.5, -10, 1);
    Object& secondLock = closetCabinet(tasks, "C2Fuse", -4.75, 5, -1);
    firstLock.component("ManagementButtons")["othersAnims"] = Json::array({firstLock.id(), secondLock.id()});
    c.firstCabinetLock = &firstLock;

    // Closet C3: a row of hidden switches and an indicator board per try.
    Object& c3 = root.child("C3");
    std::array<std::vector<Object*>, 3> rows;
    for (int t = 0; t < 3; ++t) {
        const double y = 1.0 + 0.45 * t;
        rows[t] = glowSwitchRow(c3, "J" + std::to_string(t + 1), {-5.86, y, 8.2}, {0, 0, 0.5}, -90, false);
        c.indicatorSets[t] =
            indicatorSet(c3, "IND" + std::to_string(t + 1) + "_Board", {-5.88, y + 0.2, 8.7}, -90, false);
    }

    // The back corridor: KA on its hook, the key boxes, Cell B with its leaves, keys and bucket.
    Object& corridor = root.child("BackCorridor");
    Object& ka = key(corridor, "KA", {-2, 1.3, 5.15});
    std::array<std::pair<Object*, Object*>, 3> boxes = {keyBox(corridor, 1, -1), keyBox(corridor, 2, -0.2),
                                                        keyBox(corridor, 3, 0.6)};
    Object& cellB = root.child("CellB");
    c.jailReplacer = &cellB.child("JailPoint2").at({-13, 0, 8});
    Object& leaf0 = jailLeaf(cellB, "CellB_Door0", true);
    Object& jd2 = jailLeaf(cellB, "JD2", false);
    Object& jd3 = jailLeaf(cellB, "JD3", false);
    Object& jk1 = key(cellB, "JK1", {-14, 0.1, 9}, false);
    Object& jk2 = key(cellB, "JK2", {-12, 0.1, 6.5}, false);
    Object& jk3 = key(cellB, "JK3", {-14, 0.1, 6.5}, false);
    hittable(cellB, "CellBucket", {-14.3, 0.2, 7}, {0.35, 0.4, 0.35}, palette::steel);

    // Upstairs: KB and its copies, the golden keys around the sleeper, the hazards.
    Object& upstairs = root.child("Upstairs");
    Object& kb = key(upstairs, "KB", {-12, 4.35, -7});
    Object& kb1 = key(upstairs, "KB1", {-14, 4.5, -3}, false);
    Object& kb2 = key(upstairs, "KB2", {-6, 4.0, -9}, false);
    Object& kb3 = key(upstairs, "KB3", {-5, 4.8, -2}, false);
    std::vector<Object*> golden;
    // The last copy lies at the wardrobe top's front edge: an eye 0.6 m below the top sees no farther in
    // from within reach.
    const Vec3 goldenAt[] = {{6, 4.45, -9.4}, {5, 4.5, -3}, {9, 4.15, -6}, {14.3, 5.75, -2}};
    for (int i = 0; i < 4; ++i)
        golden.push_back(&goldenKey(upstairs.child("GK" + std::to_string(i)), goldenAt[i], i == 0));
    c.goldenKeys = golden;
    hittable(upstairs, "Stool", {8, 3.75, -2}, {0.4, 0.5, 0.4}, palette::wood);
    hittable(upstairs, "Bucket", {11, 3.7, -5}, {0.35, 0.4, 0.35}, palette::steel);

    c.enemyRoom = &buildSleepingEnemyRoom(root, prefabs, leaf0, *golden[0]);

    // The baby in the annex and the figure that comes for variant 2.
    c.baby = buildBabyRoom(root, prefabs).baby;
    devices.objects[14] =
        &character(root, prefabs, hunterPrefab(2), "ComingFigure2", {12, 0, 24}, 200, "Walking").inactive();
    Object& car = volume(root, "CarTrigger", {-20.5, 1, 20}, {2, 2, 2});
    car.add("GameComplete")["gameCompCube"] = car.id();
    c.gameComplete = &car;

    // The chosen hunter walks in at the start and hunts the front half of the ground floor.
    hunters(root, prefabs, c);

    c.replaceSets[0] = {boxes[0].first,        &jk1, rows[0][0], rows[0][1], rows[0][2],
                        c.indicatorSets[0][0], &kb1};
    c.replaceSets[1] = {&jd2,       &jk2,       boxes[1].first,        rows[1][0],
                        rows[1][1], rows[1][2], c.indicatorSets[1][0], &kb2};
    c.replaceSets[2] = {&jd3, &jk3, rows[2][0], boxes[2].first, rows[2][1], rows[2][2], c.indicatorSets[2][0],
                        &kb3};
    c.hintObjects = {t1[0], t2[0],      &ka,        &kb,        golden[0],      house.doors[13],
                     &jk1,  rows[0][0], rows[0][1], rows[0][2], boxes[0].first, &kb1,
                     &jk2,  rows[1][0], rows[1][1], rows[1][2], boxes[1].first, &kb2,
                     &jk3,  rows[2][0], rows[2][1], rows[2][2], boxes[2].first, &kb3};
    return c;
}

} // namespace scene_author
