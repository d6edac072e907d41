/*
 * Builds the chapter's props under the "Ch3Props" and "Devices" roots and returns pointers to
 * those that have to be found again. Separate helpers for the pick-ups, pendulum, glass, barrel
 * and fires each fill their own fields of one shared SetPieces. Pieces that come into play later
 * are created inactive, with their components already configured. Zones and the barrel's patrol
 * name their targets by id, so those targets are created first. Once the helpers have run, the
 * device slots still empty get inactive placeholders, apart from one that stays null.
 */
#include "Chap3Parts.h"
#include "Devices.h"
#include "Geometry.h"

namespace scene_author::chap3 {

namespace {

// Gallery floor height. Some heights are literals that already include it and won't follow a
// change here: the loose sandbag is 0.5 tall and sits at y 3.75, which puts its underside at 3.5.
constexpr double kGallery = 3.5;
// The pendulum hangs from the roof beam; its bob swings through the strike spot below the pivot.
constexpr Vec3 kPivot{2, 10, 5};
// Arm, pivot and raised angle together decide where the bob goes. Hanging straight down it is at y
// 10 - 8.5 = 1.5; turned by -72.9 degrees about x it is about 2.5 below the pivot and 8.1 toward
// +z, near (2, 7.5, 13.1), the centre of PendulumZone. Change one of them and the zone has to move
// too.
constexpr double kArm = 8.5;
// Hoisted this far toward the north gallery, the bob sits inside PendulumZone, well above the walkway.
constexpr double kRaisedAngle = -72.9;

namespace colors {
inline constexpr Color meat{0.45, 0.1, 0.08, 1};
inline constexpr Color oil{0.15, 0.25, 0.1, 1};
inline constexpr Color rope{0.55, 0.45, 0.3, 1};
inline constexpr Color sack{0.4, 0.33, 0.22, 1};
inline constexpr Color glass{0.6, 0.8, 0.85, 0.5};
inline constexpr Color flame{1.0, 0.55, 0.15, 1};
inline constexpr Color fuel{0.6, 0.1, 0.05, 1};
inline constexpr Color flare{1.0, 0.2, 0.15, 1};
inline constexpr Color glint{0.7, 0.75, 0.4, 0.7};
} // namespace colors

// A chapter-3 pick-up: its only collider is a mesh collider, the one the pick-up switches off.
Object& pickUp(Object& parent, const std::string& name, Vec3 at, Vec3 size, Color color, const char* tag,
               const char* mesh = "box") {
    // The size goes on the object itself, not on a child shape, so the rendered mesh and the mesh
    // collider are scaled together.
    Object& o = parent.child(name).tagged(tag).at(at).scaled(size);
    Json& renderer = o.add("MeshRenderer");
    renderer["mesh"] = mesh;
    renderer["materials"] = Json::array({Json{{"color", rgba(color)}}});
    o.add("MeshCollider");
    return o;
}

// Flames, embers and glints light themselves: a lamp inside a shape leaves its surface dark.
Object& glowing(Object& o, Color emission) {
    // Writes into the first material, so the object must already have a MeshRenderer with one.
    // Channels may exceed 1, as with the flames' red of 1.6.
    o.component("MeshRenderer")["materials"][0]["_EmissionColor"] = rgba(emission);
    return o;
}

Json rotationKeys(std::vector<std::pair<double, double>> angles) {
    Json keys = Json::array();
    // A key is a time paired with a rotation about x alone, so swings stay in the plane of y and
    // z.
    for (const auto& [time, angle] : angles)
        keys.push_back(Json::array({num(time), vec({angle, 0, 0})}));
    return keys;
}

Json swingClip(const std::string& name, std::vector<std::pair<double, double>> angles) {
    // The last key's time becomes the clip length, 3.6 for "Pendulum 1". The list therefore can't
    // be empty and must be in time order; the length is read before the list is moved away.
    const double length = angles.back().first;
    return Json{{"name", name},
                {"length", num(length)},
                {"wrap", "once"},
                {"tracks", Json::array({Json{{"path", ""},
                                             {"property", "localRotation"},
                                             {"keys", rotationKeys(std::move(angles))}}})}};
}

void buildPendulum(Object& root, SetPieces& s) {
    Object& pendulum = root.child("Pendulum").at(kPivot).inactive();
    Json& animation = pendulum.add("Animation");
    animation["playAutomatically"] = false;
    // Both clips are one-shot: the swing passes the strike spot once, rises on the far side and settles
    // hanging down, never back inside the zone.
    animation["clips"] = Json::array({
        swingClip("Setting Up Pendulum", {{0, 0}, {2, kRaisedAngle}}),
        swingClip("Pendulum 1", {{0, kRaisedAngle}, {0.9, 0}, {1.6, 45}, {2.4, 0}, {3.0, -15}, {3.6, 0}}),
    });
    // The cylinder mesh is two units tall at scale 1, so half the arm as its y scale spans the
    // whole arm, and the offset of half an arm puts its upper end on the pivot.
    shape(pendulum, "Rope", "cylinder", {0, -kArm / 2.0, 0}, {0.06, kArm / 2.0, 0.06}, colors::rope);
    // A child of the pivot object, so rotating the pivot carries the bob along its arc without any
    // animation track of its own.
    Object& bob = pendulum.child("Bob").tagged("PenduON").onLayer("IgnoreRaycast").at({0, -kArm, 0});
    shape(bob, "Sandbag", "capsule", {0, 0, 0}, {0.7, 0.9, 0.7}, colors::sack);
    Json& body = bob.add("Rigidbody");
    // Kinematic, so the clips alone move the bob and physics neither drops it nor pushes it off
    // the arc.
    body["isKinematic"] = true;
    body["useGravity"] = false;
    bob.add("SphereCollider")["radius"] = 0.45;
    s.pendulum = &pendulum;
    s.pendulumMount = &root.child("PendulumMount").at({2, kGallery, 13});
    box(*s.pendulumMount, "Cleat", {0, 0.6, 0.6}, {0.5, 1.2, 0.2}, palette::wood);
    s.strikeSpot = &root.child("StrikeSpot").at({2, 0, 5});
    // Around the raised bob, high over the gallery walkway and the hall floor.
    s.pendulumZone = &volume(root, "PendulumZone", {2, 7.5, 13.1}, {3, 3, 3}).inactive();
    // The strike spot has to exist by now, because its id is stored here.
    s.pendulumZone->add("EnableDist")["enemyDragPlace"] = s.strikeSpot->id();
}

void buildGlass(Object& root, SetPieces& s) {
    s.balconySpot = &root.child("BalconySpot").at({16.5, kGallery, 6});
    s.dragPoint = &root.child("GlassDragPoint").at({26, 0, 6});
    // Thin, at the only mouth of the dead-end corridor: the monster is dragged well inside.
    s.glassSlab = &volume(root, "GlassSlab", {17.75, 1.25, 6}, {0.5, 2.5, 4}).inactive();
    s.glassSlab->add("EnableDist")["enemyDragPlace"] = s.dragPoint->id();
    Object& shards = root.child("BrokenGlasses");
    // The shards alternate between z 5.3 and 6.7 along the corridor, from x 18 to x 30, each
    // turned 30 degrees further than the last.
    for (int i = 0; i < 6; ++i) {
        Object& shard = shards.child("Shards" + std::to_string(i + 1))
                            .at({18 + 2.4 * i, 3, i % 2 == 0 ? 5.3 : 6.7})
                            .rotated({0, 30.0 * i, 0})
                            .inactive();
        glowing(shape(shard, "Glass", "box", {0, 0, 0}, {0.8, 0.05, 0.6}, colors::glass),
                {0.05, 0.08, 0.09, 1});
        Json& body = shard.add("Rigidbody");
        // Without gravity an activated shard stays hanging at y 3 until something else moves it or
        // turns gravity on.
        body["useGravity"] = false;
        body["mass"] = 0.5;
        // The shard itself is unscaled and only its child shape carries a scale, so the collider
        // repeats the shape's dimensions. Keep the two equal.
        shard.add("BoxCollider")["size"] = vec({0.8, 0.05, 0.6});
        s.brokenGlasses.push_back(&shard);
    }
}

void buildBarrel(Object& root, SetPieces& s) {
    Object& top = root.child("RampTop").at({13, 3.9, 12.5});
    Object& foot = root.child("RampFoot").at({13, 0.4, 3.5});
    Object& carrier = root.child("BarrelCarrier").at({13, 3.6, 12.5}).inactive();
    Json& patrol = carrier.add("PatrolBehaviorNew");
    patrol["enabled"] = false;
    // Order sets the direction: top first, then foot, a drop of 3.5 over 9 along z. The carrier
    // starts at the top's x and z, and the patrol stays disabled until something enables it.
    patrol["patrolPoints"] = Json::array({top.id(), foot.id()});
    patrol["patrolWalkSpeed"] = 2;
    // Both barrels and the chock hang under the inactive carrier, so none of them shows before it
    // is activated, and whichever barrel is active travels with it.
    Object& standing = carrier.child("StandingBarrel");
    Json& set = standing.add("Animation");
    set["playAutomatically"] = false;
    // Tips the upright barrel a quarter turn about x in 0.8; like the pendulum's clips, it has to
    // be started explicitly.
    set["clips"] =
        Json::array({Json{{"name", "Barrel Set"},
                          {"length", 0.8},
                          {"wrap", "once"},
                          {"tracks", Json::array({Json{{"path", ""},
                                                       {"property", "localRotation"},
                                                       {"keys", rotationKeys({{0, 0}, {0.8, -90}})}}})}}});
    shape(standing, "Staves", "cylinder", {0, 0.1, 0}, {0.8, 0.5, 0.8}, palette::wood);
    Object& rolling = carrier.child("RollingBarrel").inactive();
    // Turned about z so that the barrel lies along x, across the ramp's run, the way it has to lie
    // to roll down. The hoop takes the same turn to stay around it.
    shape(rolling, "Staves", "cylinder", {0, 0, 0}, {0.8, 0.5, 0.8}, palette::wood).rotated({0, 0, 90});
    shape(rolling, "Hoop", "cylinder", {0, 0, 0}, {0.85, 0.05, 0.85}, palette::steel).rotated({0, 0, 90});
    s.barrelChock =
        &pickUp(carrier, "BarrelChock", {0.3, 0.02, 0.7}, {0.5, 0.25, 0.3}, palette::wood, "key1");
    s.barrelCarrier = &carrier;
    s.standingBarrel = &standing;
    s.rollingBarrel = &rolling;
    s.barrelSpot = &root.child("BarrelSpot").at({13, kGallery, 12.2});
    s.kickSpot = &root.child("KickSpot").at({12.6, kGallery, 13.2});
}

void buildFires(Object& root, SetPieces& s) {
    const Vec3 bowls[4] = {{-9, kGallery, -3}, {13, kGallery, -2}, {6, kGallery, 13.5}, {-9, kGallery, 13}};
    for (int i = 0; i < 4; ++i) {
        Object& bowl = root.child("FireBowl" + std::to_string(i + 1)).at(bowls[i]);
        shape(bowl, "Stand", "cylinder", {0, 0.4, 0}, {0.15, 0.4, 0.15}, palette::steel);
        shape(bowl, "Bowl", "cylinder", {0, 0.85, 0}, {0.7, 0.08, 0.7}, palette::steel);
        // Flames and light share this one object, so activating it lights the bowl completely
        // while the stand and bowl remain visible throughout.
        Object& fire = bowl.child("Fire" + std::to_string(i + 1)).at({0, 1.0, 0}).inactive();
        glowing(shape(fire, "Flames", "sphere", {0, 0.2, 0}, {0.5, 0.6, 0.5}, colors::flame),
                {1.6, 0.7, 0.15, 1});
        Json& light = fire.add("Light");
        light["color"] = rgba({1.0, 0.6, 0.3, 1});
        light["intensity"] = 1.2;
        light["range"] = 7;
        s.fireBowls[i] = &bowl;
        // Fires occupy device slots 15 to 18, so "Fire1" is slot 15. Object names count from 1,
        // the arrays from 0.
        s.devices[15 + i] = &fire;
    }
}

void buildPickUps(Object& root, SetPieces& s) {
    s.meat = &pickUp(root, "Meat", {2, 0.9, -12}, {0.3, 0.15, 0.2}, colors::meat, "key1");
    s.oilCan = &pickUp(root, "OilCan", {12, 0.5, -13}, {0.25, 0.35, 0.15}, colors::oil, "key1");
    s.pickups[0] =
        &pickUp(root, "Rope", {-7, 7.3, 10}, {0.4, 0.15, 0.4}, colors::rope, "Untagged", "cylinder");
    s.pickups[1] = &pickUp(root, "Hook", {16, 4.4, 12.5}, {0.1, 0.35, 0.1}, palette::steel, "Untagged");
    s.pickups[2] = &pickUp(root, "Sandbag", {18, 3.75, 9}, {0.4, 0.5, 0.3}, colors::sack, "Untagged");
    s.pickups[3] = &pickUp(root, "SpareCrate", {18.5, 4.2, 1}, {0.5, 0.4, 0.4}, palette::wood, "Untagged");
    // Slots 19 and 20 hold ordinary pick-ups that are active from the start, unlike the fires
    // before them.
    s.devices[19] = &pickUp(root, "FuelCan", {11.5, 3.75, 13.75}, {0.3, 0.45, 0.2}, colors::fuel, "Untagged");
    s.devices[20] =
        &pickUp(root, "BottleCrate", {18.5, 4.2, -1}, {0.5, 0.35, 0.4}, palette::wood, "Untagged");
    s.dogBowl = &root.child("DogBowl").at({-10.5, 0, -10});
    shape(*s.dogBowl, "Bowl", "cylinder", {0, 0.06, 0}, {0.35, 0.06, 0.35}, palette::steel);
    s.slickSpot = &root.child("SlickSpot").at({2, kGallery, -2.2});
    Object& glints = root.child("SlickGlints");
    for (int i = 0; i < 3; ++i) {
        // Raised slightly so the thin sheen, 0.01 thick, lies just above y 0 instead of level with
        // it. Steps of 1.0 leave a narrow gap between the 0.9 wide patches.
        Object& glint = glints.child("Glint" + std::to_string(i + 1)).at({1.0 + i, 0.02, -1}).inactive();
        shape(glint, "Sheen", "box", {0, 0, 0}, {0.9, 0.01, 0.9}, colors::glint);
        s.slickGlints.push_back(&glint);
    }
}

} // namespace

SetPieces buildSetPieces(SceneBuilder& scene) {
    SetPieces s;
    Object& root = scene.root("Ch3Props");
    buildPickUps(root, s);
    buildPendulum(root, s);
    buildGlass(root, s);
    buildBarrel(root, s);
    buildFires(root, s);
    // Stands at the same coordinates as StrikeSpot; the two are separate literals, so move them
    // together.
    s.rescueFlare = &root.child("RescueFlare").at({2, 0, 5}).inactive();
    glowing(shape(*s.rescueFlare, "Flare", "sphere", {0, 0.3, 0}, {0.3, 0.3, 0.3}, colors::flare),
            {2, 0.3, 0.2, 1});
    s.rescueFlare->add("Light")["color"] = rgba({1, 0.3, 0.2, 1});
    s.phone = &root.child("Phone").at({-6, 0.9, -15.5});
    shape(*s.phone, "Handset", "box", {0, 0, 0}, {0.25, 0.1, 0.15}, palette::dark);
    Object& devices = scene.root("Devices");
    // Has to come after the helpers, since a slot counts as free only while it is null. With 15 to
    // 20 taken, placeholders go into 0 to 11, 13 and 14. Slot 12 is returned null, so code that
    // walks the array must allow for that or fill it first.
    for (std::size_t i = 0; i < kDeviceCount; ++i)
        if (!s.devices[i] && i != 12)
            s.devices[i] = &devices.child("Placeholder " + std::to_string(i)).inactive();
    return s;
}

} // namespace scene_author::chap3
