#include "Chap3Parts.h"
#include "Doors.h"
#include "Geometry.h"

#include <cmath>

namespace scene_author::chap3 {

namespace {

constexpr double kGround = 0.0;
constexpr double kGallery = 3.5;
constexpr double kRoof = 10.0;
// The barn's floors are heavier than the house's.
constexpr double kSlab = 0.2;

// A waist-high rail: the player leans over it but never falls to the monster's floor.
void rail(Object& parent, const std::string& name, Vec3 from, Vec3 to) {
    const Vec3 centre{(from.x + to.x) / 2.0, kGallery + 0.55, (from.z + to.z) / 2.0};
    const Vec3 size{std::max(0.1, to.x - from.x), 1.1, std::max(0.1, to.z - from.z)};
    box(parent, name, centre, size, palette::wood);
}

// An unseen slope over the gallery stairs' nosings, from the floor to the top tread. The treads are
// shorter than two cells of the navigation bake, which drops such a flight as a ledge; the slope gives the
// bake one surface from the front rooms to the gallery, and the look ray passes through it.
void gallerySlope(Object& parent) {
    const double run = 4.2;  // from the floor in front of step 1 to the top tread's nosing
    const double rise = 3.5; // up to the top tread, flush with the landing
    const double length = std::hypot(run, rise);
    const double thickness = 0.1;
    const double angle = std::atan2(rise, run);
    const double centreZ = -9.5 + run / 2.0 + std::sin(angle) * thickness / 2.0;
    const double centreY = rise / 2.0 - std::cos(angle) * thickness / 2.0;
    Object& slope = parent.child("Gallery Stairs Slope")
                        .onLayer("IgnoreRaycast")
                        .at({-8, centreY, centreZ})
                        .rotated({-angle * 180.0 / 3.14159265358979, 0, 0});
    slope.add("BoxCollider")["size"] = vec({1.6, thickness, length});
}

void frontRooms(Object& house) {
    Object& f = house.child("FrontRooms");
    slab(f, "Floor", -10, 14, -16, -4, kGround, palette::floorboards, kSlab);
    // Decorative doors 5, 6, 7 and 9 stand in the south wall beside the porch door.
    wallAlongX(f, "South Wall", -16,
               span(-10, 14, kGround, kGallery,
                    {doorGap(-7.5), doorGap(-4.5), doorGap(3), doorGap(6), doorGap(11)}));
    wallAlongZ(f, "West Wall", -10, span(-16, -4, kGround, kGallery, {doorGap(-10)}));
    wallAlongZ(f, "East Wall", 14, span(-16, -4, kGround, kGallery));
    wallAlongZ(f, "Kitchen Wall", -2, span(-16, -4, kGround, kGallery, {doorGap(-11)}));
    wallAlongZ(f, "Store Wall", 8, span(-16, -4, kGround, kGallery, {doorGap(-11)}));
    // The ceiling leaves the stair well open.
    slab(f, "Kitchen Ceiling", -2, 14, -16, -4, kGallery + 0.2, palette::ceiling, kSlab);
    slab(f, "Front Ceiling", -10, -2, -16, -10, kGallery + 0.2, palette::ceiling, kSlab);
    box(f, "KitchenTable", {2, 0.4, -12}, {1.8, 0.8, 1.0}, palette::wood);
    box(f, "StoreShelf", {12.5, 0.2, -13}, {1.6, 0.4, 0.8}, palette::wood);
    Flight up;
    up.start = {-8, kGround, -9.2};
    up.stepsCount = 14;
    up.rise = 0.25;
    up.run = 0.3;
    up.width = 1.6;
    up.alongX = false;
    up.direction = 1;
    stairs(f, "Gallery Stairs", up, palette::wood);
    gallerySlope(f);
    slab(f, "Stair Landing", -9, -7, -5, -4, kGallery, palette::floorboards, kSlab);
    lamp(f, "Front Lamp", {-6, 3, -13}, 0.4, 8);
    lamp(f, "Kitchen Lamp", {3, 3, -12}, 0.45, 8);
    lamp(f, "Store Lamp", {11, 3, -12}, 0.3, 6);
}

void pen(Object& house) {
    Object& p = house.child("DogPen");
    slab(p, "Ground", -26, -10, -16, 2, kGround, palette::gravel, kSlab);
    const WallSpan fenceSpan = span(-26, -12, kGround, 1.4, {}, palette::fence);
    wallAlongX(p, "South Fence", -16, fenceSpan);
    wallAlongX(p, "North Fence", 2, fenceSpan);
    wallAlongZ(p, "West Fence", -26, span(-16, 2, kGround, 1.4, {}, palette::fence));
    wallAlongZ(p, "Gate Fence", -12, span(-16, 2, kGround, 1.4, {{-10, 1.6, 1.4, 0}}, palette::fence));
    box(p, "Kennel", {-22, 0.6, -0.5}, {2, 1.2, 1.6}, palette::wood);
    // The strip between the gate and the house wall, where the bowl stands.
    slab(p, "Gate Path", -12, -10, -16, 2, kGround + 0.01, palette::gravel, 0.02);
    lamp(p, "Pen Lamp", {-18, 3, -8}, 0.3, 10);
}

void hall(Object& house) {
    Object& h = house.child("BarnHall");
    slab(h, "Floor", -10, 14, -4, 14, kGround, palette::floorboards, kSlab);
    slab(h, "Roof", -10, 14, -4, 14, kRoof + 0.2, palette::ceiling, kSlab);
    // The front rooms' roof line: the hall's south wall is solid below the gallery and opens at the stair
    // door above.
    wallAlongX(h, "South Wall Low", -4, span(-10, 14, kGround, kGallery));
    wallAlongX(h, "South Wall High", -4, span(-10, 14, kGallery, kRoof - kGallery, {doorGap(-8)}));
    wallAlongX(h, "North Wall", 14, span(-10, 14, kGround, kRoof, {doorGap(0)}));
    wallAlongZ(h, "West Wall", -10, span(-4, 14, kGround, kRoof, {{8, kDoorGap, 2.5, 7.0}}));
    // East: the corridor's mouth on the floor; pantry, balcony and workshop on the gallery.
    wallAlongZ(h, "East Wall Low", 14, span(-4, 14, kGround, kGallery, {{6, 4, 2.8, 0}}));
    wallAlongZ(h, "East Wall High", 14,
               span(-4, 14, kGallery, kRoof - kGallery, {doorGap(-1), {6, 3, 2.5, 0}, {13, 1.6, 2.5, 0}}));
    // The gallery: south, west and north walkways, the east one only as far as the ramp.
    slab(h, "South Gallery", -10, 14, -4, -2, kGallery, palette::floorboards, kSlab);
    slab(h, "West Gallery", -10, -8, -2, 12, kGallery, palette::floorboards, kSlab);
    slab(h, "North Gallery", -10, 14, 12, 14, kGallery, palette::floorboards, kSlab);
    slab(h, "East Gallery", 12, 14, -2, 7, kGallery, palette::floorboards, kSlab);
    rail(h, "South Rail", {-8, 0, -2}, {12, 0, -2});
    rail(h, "West Rail", {-8, 0, -2}, {-8, 0, 12});
    rail(h, "North Rail", {-8, 0, 12}, {12, 0, 12});
    rail(h, "East Rail", {12, 0, -2}, {12, 0, 7});
    // The east walkway ends where the ramp begins below it.
    rail(h, "East Gallery End", {12, 0, 7}, {14, 0, 7});
    // The ramp has no collider: no navigation mesh reaches up it, and the lip keeps the player off.
    Object& ramp = h.child("Ramp").at({13, 1.75, 7.75}).rotated({-20.2, 0, 0});
    shape(ramp, "Boards", "box", {0, 0, 0}, {1.8, 0.1, 10.1}, palette::wood);
    box(h, "Ramp Lip", {13, kGallery + 0.55, 12}, {2, 1.1, 0.1}, palette::wood);
    box(h, "Ramp Side", {12.05, kGallery + 0.55, 9.5}, {0.1, 1.1, 5}, palette::wood);
    // The attic above the west gallery, up a ladder.
    slab(h, "Attic Floor", -10, -6, 6, 12, 7.0, palette::floorboards, kSlab);
    Flight ladder;
    ladder.start = {-9.5, kGallery, 3.5};
    ladder.stepsCount = 14;
    ladder.rise = 0.25;
    ladder.run = 0.18;
    ladder.width = 0.9;
    ladder.alongX = false;
    ladder.direction = 1;
    ladder.bottom = kGallery;
    stairs(h, "Attic Ladder", ladder, palette::wood);
    // Up on the ladder the player stands above the rail: a screen keeps them off the hall's side.
    box(h, "Ladder Screen", {-8, 5.5, 4.75}, {0.1, 4, 3.5}, palette::wood);
    box(h, "Roof Beam", {2, kRoof, 5}, {24, 0.4, 0.4}, palette::wood);
    lamp(h, "Hall Lamp South", {2, 6, 0}, 0.35, 10);
    lamp(h, "Hall Lamp North", {2, 6, 11}, 0.35, 10);
    lamp(h, "Attic Lamp", {-8, 8.5, 9}, 0.25, 6);
}

void eastRooms(Object& house) {
    Object& e = house.child("EastRooms");
    // The corridor, a dead end on the monster's floor.
    slab(e, "Corridor Floor", 14, 36, 4, 8, kGround, palette::stone, kSlab);
    wallAlongX(e, "Corridor South", 4, span(14, 36, kGround, kGallery, {}, palette::stone));
    wallAlongX(e, "Corridor North", 8, span(14, 36, kGround, kGallery, {}, palette::stone));
    wallAlongZ(e, "Corridor End", 36, span(4, 8, kGround, kGallery, {}, palette::stone));
    // Open under the balcony, so the player sees the glass land.
    slab(e, "Corridor Roof", 21, 36, 4, 8, kGallery + 0.2, palette::ceiling, kSlab);
    // Pantry, balcony and workshop on the gallery level.
    slab(e, "Pantry Floor", 14, 20, -4, 2, kGallery, palette::floorboards, kSlab);
    wallAlongX(e, "Pantry South", -4, span(14, 20, kGallery, 3));
    wallAlongX(e, "Pantry North", 2, span(14, 20, kGallery, 3));
    wallAlongZ(e, "Pantry East", 20, span(-4, 2, kGallery, 3));
    box(e, "Pantry Shelf", {18.5, kGallery + 0.35, -1}, {1.2, 0.7, 3}, palette::wood);
    slab(e, "Balcony Floor", 14, 17, 4, 8, kGallery, palette::floorboards, kSlab);
    rail(e, "Balcony Rail", {17, 0, 4}, {17, 0, 8});
    slab(e, "Workshop Floor", 14, 20, 8, 14, kGallery, palette::floorboards, kSlab);
    wallAlongX(e, "Workshop South", 8, span(17, 20, kGallery, 3));
    wallAlongX(e, "Workshop North", 14, span(14, 20, kGallery, 3));
    wallAlongZ(e, "Workshop East", 20, span(8, 14, kGallery, 3));
    box(e, "Workbench", {18.5, kGallery + 0.45, 12.5}, {2, 0.9, 1}, palette::wood);
    lamp(e, "Corridor Lamp", {26, 2.8, 6}, 0.3, 9);
    lamp(e, "Workshop Lamp", {17, 6, 11}, 0.3, 6);
}

DoorPlan plan(const std::string& name, const std::string& tag, Vec3 at, double yaw) {
    DoorPlan p;
    p.name = name;
    p.tag = tag;
    p.position = at;
    p.yaw = yaw;
    return p;
}

void doors(House& h) {
    Object& d = h.root->child("Doors");
    h.doors[0] = &door(d, plan("FrontRoomKitchenDoor", "Untagged", {-2, kGround, -11}, 90));
    h.doors[1] = &door(d, plan("KitchenPorchDoor", "Untagged", {3, kGround, -16}, 0));
    DoorPlan yard = plan("FrontRoomYardDoor", "Untagged", {-10, kGround, -10}, 90);
    // The pen's navigation stays an island: the dog never walks into the house.
    yard.walkersPass = false;
    h.doors[2] = &door(d, yard);
    h.doors[3] = &door(d, plan("GalleryStairDoor", "Untagged", {-8, kGallery, -4}, 0));
    // It swings out over the roof, clear of the attic floor.
    DoorPlan hatch = plan("AtticHatch", "Untagged", {-10, 7.0, 8}, 90);
    hatch.swing = 95;
    h.doors[4] = &door(d, hatch);
    h.doors[5] = &door(d, plan("CellarDoor", "Untagged", {-7.5, kGround, -16}, 0));
    h.doors[6] = &door(d, plan("BedroomDoor", "Untagged", {-4.5, kGround, -16}, 0));
    h.doors[7] = &door(d, plan("SecondBedroomDoor", "Untagged", {6, kGround, -16}, 0));
    h.doors[8] = &door(d, plan("StoreDoor", "Untagged", {8, kGround, -11}, 90));
    h.doors[9] = &door(d, plan("BathroomDoor", "Untagged", {11, kGround, -16}, 0));
    h.doors[10] = &door(d, plan("LinenClosetDoor", "Untagged", {0, kGallery, 14}, 0));
    h.doors[11] = &door(d, plan("PantryDoor", "Untagged", {14, kGallery, -1}, 90));
}

} // namespace

House buildHouse(SceneBuilder& scene) {
    House h;
    h.root = &scene.root("House");
    houseMood(*h.root);
    frontRooms(*h.root);
    pen(*h.root);
    hall(*h.root);
    eastRooms(*h.root);
    doors(h);
    return h;
}

} // namespace scene_author::chap3
