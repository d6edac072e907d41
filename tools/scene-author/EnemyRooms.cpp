/*
 * Sets up two enemy encounters, the hall chase and the sleeper in the master bedroom, and writes
 * the ids their script components refer to. Both build one character per hunter variant and pass
 * lists whose index is the variant number, with a dummy at element 0. The bedroom is wired in two
 * steps: buildSleepingEnemyRoom returns the trigger object, and wireSleepingEnemyRoom later adds
 * the camera and baby ids to that same object.
 */
#include "EnemyRooms.h"

#include "Geometry.h"

#include <string>
#include <vector>

namespace scene_author {

namespace {

// A point per variant, element 0 an unused stand-in, as the game's variant arrays expect.
std::vector<Object*> pointsByVariant(Object& parent, const std::string& name, const Vec3 (&at)[3]) {
    // The dummy shifts the list by one against the input array: variant 1 takes at[0] and lands at
    // element 1, variant 3 takes at[2] and lands at element 3.
    std::vector<Object*> points = {&parent.child(name + "Dummy")};
    for (int v = 1; v <= 3; ++v)
        points.push_back(&parent.child(name + std::to_string(v)).at(at[v - 1]));
    return points;
}

// Heard only near the chair: the player learns where the sleeper is before seeing it.
void snoring(Object& sleeper) {
    Json& source = sleeper.child("Snore").at({0, 1.3, 0}).add("AudioSource");
    source["clip"] = "zombie_groan";
    source["loop"] = true;
    source["volume"] = 0.35;
    source["spatialBlend"] = 1;
    source["playOnAwake"] = true;
}

// The sleeper's armchair, its seat at the height the sitting pose rests on, facing along its +z.
void armchair(Object& parent, Vec3 at, double yaw) {
    Object& chair = parent.child("Armchair").at(at).rotated({0, yaw, 0});
    // The seat box is 0.5 high and centred at 0.25, so it stands on the floor with its top at 0.5.
    // The back sits at negative z because the chair faces +z.
    box(chair, "Seat", {0, 0.25, 0.05}, {0.8, 0.5, 0.75}, palette::cloth);
    box(chair, "Back", {0, 0.65, -0.4}, {0.9, 1.3, 0.18}, palette::cloth);
    box(chair, "Arm L", {-0.47, 0.6, 0.02}, {0.14, 0.22, 0.8}, palette::cloth);
    box(chair, "Arm R", {0.47, 0.6, 0.02}, {0.14, 0.22, 0.8}, palette::cloth);
}

} // namespace

Object& buildDoorOneChase(Object& chapterRoot, Devices& devices, CharacterPrefabs& prefabs) {
    Object& hall = chapterRoot.child("HallCutScene");
    Object& dummy = hall.child("RunnerDummy").inactive();
    devices.objects[13] = &character(hall, prefabs, hunterPrefab(1), "Runner1", {-3.5, 0, -4}, 180, "Idle");
    devices.objects[16] =
        &character(hall, prefabs, hunterPrefab(2), "Runner2", {0, 0, 2}, 180, "Zombie Running").inactive();
    devices.objects[17] = &character(hall, prefabs, hunterPrefab(3), "Runner3", {3.5, 0, -5}, 180, "Idle");
    const Vec3 follow[3] = {{-1.5, 1.6, -8}, {0, 1.6, -7.5}, {1.5, 1.6, -8}};
    const Vec3 look[3] = {{-3, 1.6, -6}, {0, 1.6, -3}, {3, 1.6, -6.5}};
    Json& chase = hall.add("Chase_n_Punch_Script");
    // Device slots 13, 16 and 17 are not consecutive, so they are listed by hand in variant order;
    // this order must match the follow and look points.
    chase["enemyRunners"] = ids(
        std::vector<const Object*>{&dummy, devices.objects[13], devices.objects[16], devices.objects[17]});
    chase["enemylerpoint"] = ids(pointsByVariant(hall, "ChaseFollowPoint", follow));
    chase["enemylookPont"] = ids(pointsByVariant(hall, "ChaseLookPoint", look));
    return hall;
}

Object& buildSleepingEnemyRoom(Object& chapterRoot, CharacterPrefabs& prefabs, const Object& jailDoor,
                               const Object& goldenKey) {
    Object& room = volume(chapterRoot, "MasterBedroomTrigger", {9.5, 5, -4.5}, {11, 3, 11});
    Object& sleepers = chapterRoot.child("Sleepers");
    // The chair, the sleepers and ChairPoint repeat the same position, and the chair and sleepers
    // the same yaw, so they have to be moved together. The head points belong to the set too: 3.5
    // for the floor plus 1.3 gives their height of 4.8.
    armchair(sleepers, {13, 3.5, -8.5}, -45);
    std::vector<Object*> sleeping = {&sleepers.child("SleeperDummy").inactive()};
    // All three variants occupy the same seat, which is why each starts inactive.
    for (int v = 1; v <= 3; ++v) {
        // Seated in the armchair in the south-east corner, facing the room.
        Object& sleeper = character(sleepers, prefabs, hunterPrefab(v), "Sleeper" + std::to_string(v),
                                    {13, 3.5, -8.5}, -45, "SittingSleep")
                              .inactive();
        snoring(sleeper);
        sleeping.push_back(&sleeper);
    }
    const Vec3 heads[3] = {{13, 4.8, -8.5}, {13, 4.8, -8.5}, {13, 4.8, -8.5}};
    Object& points = chapterRoot.child("SleeperPoints");
    Json& silence = room.add("EnmyRoomSilence");
    silence["enmySnorings"] = ids(sleeping);
    silence["enmySnoringHeadPoint"] = ids(pointsByVariant(points, "SleeperHead", heads));
    silence["EnmyLookRotationpoint"] = points.child("RoomCentre").at({9.5, 3.5, -4}).id();
    silence["enmyReplaceToChair"] = points.child("ChairPoint").at({13, 3.5, -8.5}).id();
    silence["jail2Door"] = jailDoor.id();
    silence["GoldenKeyReplacer"] = goldenKey.id();
    silence["babyLerpPoint"] = points.child("BabyLerpPoint").at({-11, 1.3, 20.5}).id();
    return room;
}

void wireSleepingEnemyRoom(Object& room, const Object& wakeCamera, const Object& baby) {
    // Needs the room returned by buildSleepingEnemyRoom, since the EnmyRoomSilence component is
    // added there.
    Json& silence = room.component("EnmyRoomSilence");
    silence["camSlerpToEnmy"] = wakeCamera.id();
    silence["babyCrying"] = baby.id();
}

} // namespace scene_author
