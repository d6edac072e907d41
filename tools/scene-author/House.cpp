#include "House.h"

#include "Doors.h"
#include "Furnishing.h"
#include "Geometry.h"

namespace scene_author {

namespace {

constexpr double kGround = 0.0;
constexpr double kUpper = 3.5;
constexpr double kCellar = -4.0;
constexpr double kStorey = 3.5;
constexpr double kCellarHeight = 3.9; // up to the underside of the ground-floor slab
// The annex's leaf: beside a 1.2 m one the walker's clearance leaves no mesh between the posts, and this
// door is the only way from the yard to the annex and the car.
constexpr double kAnnexDoorWidth = 1.4;
// The yard's east hedge: with the walkers' clearance on both sides, the dog's floor and the side path's
// lie more than the 2 m at which the dog catches once the golden key is taken.
constexpr double kYardHedgeThickness = 2.0;
// A switch closet's doorway, at one end of its front wall so the way in turns to the switches. Of a 0.9 m
// gap the walker's clearance (two 0.2 m cells off each side) left nothing, so the mesh stopped at the
// door and the nearest mesh to the switches was the garden beyond the house wall.
constexpr double kClosetDoorway = kDoorGap;

void cellar(Object& house) {
    Object& c = house.child("Cellar");
    slab(c, "Floor", -15, 11, -10, 10, kCellar, palette::stone, 0.2);
    const double h = kCellarHeight;
    wallAlongX(c, "South Wall", -10, span(-15, 11, kCellar, h, {}, palette::stone));
    wallAlongX(c, "North Wall", 10, span(-15, 11, kCellar, h, {}, palette::stone));
    wallAlongZ(c, "West Wall", -15, span(-10, 10, kCellar, h, {}, palette::stone));
    wallAlongZ(c, "East Wall", 11, span(-10, 10, kCellar, h, {}, palette::stone));
    // Cell A: solid walls, its only way out the steel door in the south wall.
    wallAlongX(c, "CellA South Wall", 0, span(-15, -8, kCellar, h, {doorGap(-11.5)}, palette::stone));
    wallAlongZ(c, "CellA East Wall", -8, span(0, 10, kCellar, h, {}, palette::stone));
    // A cot on a high frame: the key under it is seen from the cell floor, past the frame's edge.
    box(c, "Bunk", {-14, -3.05, 8.5}, {1.6, 0.1, 2.4}, palette::wood);
    // Thin iron legs without colliders, so no look ray toward the key stops on one.
    for (double x : {-14.72, -13.28})
        for (double z : {7.38, 9.62})
            shape(c, "BunkLeg", "box", {x, -3.55, z}, {0.05, 0.9, 0.05}, palette::fence);
    box(c, "CellShelf", {-9, -3.1, 5}, {0.4, 0.05, 1.2}, palette::wood);
    // Jail room and storeroom.
    wallAlongX(c, "JailRoom North Wall", 0, span(-8, -2, kCellar, h, {}, palette::stone));
    wallAlongZ(c, "Storeroom West Wall", -2, span(-10, 2, kCellar, h, {doorGap(-5)}, palette::stone));
    wallAlongX(c, "Storeroom North Wall", 2, span(-2, 7, kCellar, h, {}, palette::stone));
    wallAlongZ(c, "StairFoot West Wall", 7, span(2, 10, kCellar, h, {}, palette::stone));
    box(c, "RackPillar", {kRackPillarX, -2.05, -3.8}, {0.3, 3.9, 0.3}, palette::stone);
    box(c, "Workbench", {0, -3.6, 1.2}, {1.8, 0.8, 0.8}, palette::wood);
    box(c, "Shelf", {10.7, -3.05, -2}, {0.5, 0.05, 3}, palette::wood);
    lamp(c, "CellA Lamp", {-11.5, -1.0, 5}, 0.35, 6);
    lamp(c, "JailRoom Lamp", {-9, -1.0, -5}, 0.45, 8);
    lamp(c, "Storeroom Lamp", {4, -1.0, -4}, 0.45, 9);
}

void stairwell(Object& house) {
    Object& s = house.child("Stairwell");
    // Down from the utility-room door: a flight west, a turn, a flight east to the stair foot, a wall
    // between the flights.
    Flight upper;
    upper.start = {7.9, -2, 8.7};
    upper.stepsCount = 8;
    upper.run = 0.3;
    upper.width = 2.6;
    upper.direction = 1;
    upper.bottom = kCellar;
    stairs(s, "Upper Flight", upper, palette::wood);
    box(s, "Turn", {7.45, -3, 7.5}, {0.9, 2, 5}, palette::wood);
    Flight lower = upper;
    lower.start = {10.3, kCellar, 6.15};
    lower.width = 1.5;
    lower.direction = -1;
    stairs(s, "Lower Flight", lower, palette::wood);
    box(s, "Divider", {9.1, -1.5, 7.15}, {2.4, 5, 0.5}, palette::plaster);
    box(s, "Railing", {10.3, 0.5, 6.2}, {0.06, 1, 2.4}, palette::wood);
    wallAlongX(s, "South Wall", 5, span(7, 11, kGround, kStorey));
    wallAlongZ(s, "West Wall", 7, span(5, 10, kGround, kStorey));
}

void groundFloor(Object& house) {
    Object& g = house.child("GroundFloor");
    slab(g, "Floor West", -15, 3, -10, 5, kGround, palette::floorboards);
    slab(g, "Floor Back Corridor", -15, 7, 5, 10, kGround, palette::floorboards);
    slab(g, "Floor Kitchen", 3, 15, -10, 5, kGround, palette::tiles);
    slab(g, "Floor Utility", 10.3, 15, 5, 10, kGround, palette::tiles);
    // Outer walls: the front door and the yard door are the only openings.
    wallAlongX(g, "South Wall", -10, span(-15, 15, kGround, kStorey, {doorGap(0)}));
    wallAlongX(g, "North Wall", 10, span(-15, 15, kGround, kStorey, {doorGap(13)}));
    wallAlongZ(g, "West Wall", -15, span(-10, 10, kGround, kStorey));
    wallAlongZ(g, "East Wall", 15, span(-10, 10, kGround, kStorey));
    // Living, dining, hall, kitchen.
    wallAlongX(g, "Living North Wall", -1, span(-15, -3, kGround, kStorey, {{-9, 2.2, 2.4, 0}}, palette::wallpaper));
    wallAlongZ(g, "Hall West Wall", -3, span(-10, 5, kGround, kStorey, {{-4, 2.0, 2.6, 0}}, palette::wallpaper));
    wallAlongZ(g, "Hall East Wall", 3, span(-10, 5, kGround, kStorey, {{-5, 1.6, 2.4, 0}}));
    wallAlongX(g, "Back Corridor South Wall", 5, span(-15, 7, kGround, kStorey, {doorGap(-9)}));
    wallAlongZ(g, "Kitchen Nook Wall", 11, span(5, 6, kGround, kStorey));
    // Back corridor, Cell B, the switch closets, the back stairs.
    wallAlongZ(g, "CellB East Wall", -11, span(6, 10, kGround, kStorey, {{8.1, 1.2, 2.4, 0}}));
    wallAlongX(g, "CellB South Wall", 6, span(-15, -11, kGround, kStorey));
    wallAlongX(g, "C1 North Wall", -7.5,
               span(-15, -12.5, kGround, kStorey, {{-13.6, kClosetDoorway, 2.4, 0}}));
    wallAlongZ(g, "C1 East Wall", -12.5, span(-10, -7.5, kGround, kStorey));
    wallAlongX(g, "C2 South Wall", 2.5, span(-6, -3.5, kGround, kStorey, {{-4.4, kClosetDoorway, 2.4, 0}}));
    wallAlongZ(g, "C2 West Wall", -6, span(2.5, 5, kGround, kStorey));
    wallAlongX(g, "C3 South Wall", 7.5, span(-6, -3.5, kGround, kStorey, {{-4.4, kClosetDoorway, 2.4, 0}}));
    wallAlongZ(g, "C3 West Wall", -6, span(7.5, 10, kGround, kStorey));
    wallAlongZ(g, "C3 East Wall", -3.5, span(7.5, 10, kGround, kStorey));
    wallAlongZ(g, "BackStairs West Wall", 1, span(5, 10, kGround, kStorey, {doorGap(7.5)}));
    // The utility room: 4 x 4 m under a low ceiling, every look from inside meets a wall within 5 m.
    wallAlongX(g, "Utility South Wall", 6, span(11, 15, kGround, kStorey, {doorGap(13)}, palette::tiles));
    wallAlongZ(g, "Utility West Wall", 11, span(6, 10, kGround, kStorey, {doorGap(8)}, palette::tiles));
    slab(g, "Utility Ceiling", 11, 15, 6, 10, 2.7, palette::ceiling);
    lamp(g, "Hall Lamp", {0, 2.9, -4}, 0.5, 8);
    lamp(g, "Utility Lamp", {13, 2.4, 8}, 0.4, 6);
    lamp(g, "Living Lamp", {-9, 2.9, -5}, 0.4, 8);
    lamp(g, "Corridor Lamp", {-6, 2.9, 7.5}, 0.35, 8);
}

void backStairs(Object& house) {
    Object& s = house.child("BackStairs");
    Flight first;
    first.start = {2, kGround, 9.25};
    first.stepsCount = 7;
    first.run = 0.45;
    first.width = 1.5;
    first.bottom = kGround;
    stairs(s, "First Flight", first, palette::wood);
    box(s, "Turn", {6.075, 0.875, 7.5}, {1.85, 1.75, 5}, palette::wood);
    // Against the south wall, clear of the doorway: the way from the door to the first flight's foot stays
    // as wide as the corridor between the flights.
    Flight second = first;
    second.start = {5.15, 1.75, 5.85};
    second.direction = -1;
    second.bottom = kGround;
    stairs(s, "Second Flight", second, palette::wood);
    box(s, "Railing North", {2, 4.0, 8.75}, {0.06, 1, 2.5}, palette::wood);
    box(s, "Railing South", {2, 4.0, 7.05}, {0.06, 1, 0.9}, palette::wood);
}

void upperFloor(Object& house) {
    Object& u = house.child("UpperFloor");
    slab(u, "Floor South", -15, 15, -10, 5, kUpper, palette::floorboards);
    slab(u, "Floor North West", -15, 2, 5, 10, kUpper, palette::floorboards);
    slab(u, "Floor North East", 7, 15, 5, 10, kUpper, palette::floorboards);
    slab(u, "Roof", -15, 15, -10, 10, kUpper + kStorey + 0.1, palette::ceiling, 0.2);
    wallAlongX(u, "South Wall", -10, span(-15, 15, kUpper, kStorey));
    wallAlongX(u, "North Wall", 10, span(-15, 15, kUpper, kStorey));
    wallAlongZ(u, "West Wall", -15, span(-10, 10, kUpper, kStorey));
    wallAlongZ(u, "East Wall", 15, span(-10, 10, kUpper, kStorey));
    wallAlongX(u, "Bedrooms North Wall", 1,
               span(-15, 15, kUpper, kStorey, {{-10, 1.2, 2.4, 0}, {0, 1.0, 2.4, 0}, doorGap(9.5)},
                    palette::wallpaper));
    wallAlongZ(u, "KidsRoom East Wall", -4, span(-10, 1, kUpper, kStorey, {}, palette::wallpaper));
    wallAlongZ(u, "MasterBedroom West Wall", 4, span(-10, 1, kUpper, kStorey, {}, palette::wallpaper));
    wallAlongX(u, "Landing South Wall", 5, span(-15, 15, kUpper, kStorey, {{0, 1.4, 2.4, 0}}));
    wallAlongZ(u, "Landing West Wall", -2, span(5, 10, kUpper, kStorey));
    wallAlongZ(u, "Landing East Wall", 7, span(5, 10, kUpper, kStorey));
    box(u, "Desk", {-12, 3.9, -7}, {1.2, 0.8, 0.6}, palette::wood);
    box(u, "Dresser", {6, 3.95, -9.4}, {1.4, 0.9, 0.5}, palette::wood);
    box(u, "Bed", {9, 3.8, -6}, {2, 0.6, 2.2}, palette::cloth);
    box(u, "Wardrobe", {14.6, 4.6, -2}, {0.7, 2.2, 1.4}, palette::wood);
    lamp(u, "Corridor Lamp", {0, 6.4, 3}, 0.35, 9);
    lamp(u, "Master Lamp", {9.5, 6.4, -4.5}, 0.3, 8);
    lamp(u, "Kids Lamp", {-9.5, 6.4, -4.5}, 0.3, 8);
}

void fence(Object& parent, const std::string& name, bool alongX, double line, double from, double to,
           std::vector<Opening> openings = {}, double thickness = 0.1) {
    WallSpan s = span(from, to, kGround, 2.2, std::move(openings), palette::fence);
    s.thickness = thickness;
    if (alongX)
        wallAlongX(parent, name, line, s);
    else
        wallAlongZ(parent, name, line, s);
}

void grounds(Object& g) {
    slab(g, "Front Garden", -27, 20, -28, -10, kGround, palette::grass, 0.3);
    slab(g, "West Strip", -27, -15, -10, 10, kGround, palette::grass, 0.3);
    slab(g, "Side Path", 15, 20, -10, 10, kGround, palette::gravel, 0.3);
    slab(g, "Yard And Lane", -27, 20, 10, 32, kGround, palette::grass, 0.3);
    // The front garden: the street, the west hedge, the tool shed by the first key.
    fence(g, "Street Fence", true, -26, -20, 20, {{-10, 1.4, 2.4, 0}});
    fence(g, "West Hedge", false, -20, -26, -10);
    fence(g, "West Hedge North", true, -10, -20, -15);
    fence(g, "Side Path Fence", false, 19, -26, 32);
    box(g, "Shed", {15.5, 1.2, -22.5}, {3, 2.4, 2.4}, palette::wood);
    box(g, "Garden Bench", {-10, 0.25, -14}, {1.6, 0.5, 0.5}, palette::wood);
    box(g, "Porch", {0, 0.025, -11}, {3, 0.05, 2}, palette::stone);
    // The dog yard, fenced all round; the back gate in its north fence.
    // A catch measures the dog's distance through fences: this hedge, grown outward from the yard's edge,
    // keeps the side path to the lane more than a catch away from the dog's floor.
    fence(g, "Yard East Fence", false, 15 + kYardHedgeThickness / 2.0, 10, 26, {}, kYardHedgeThickness);
    fence(g, "Yard West Fence", false, -15, 10, 16);
    fence(g, "Yard North Fence", true, 26, -15, 15, {doorGap(4)});
    box(g, "Kennel", {10, 0.7, 22.5}, {1.6, 1.4, 1.6}, palette::wood);
    box(g, "Key Post", {-4, 0.75, 20.15}, {0.15, 1.5, 0.15}, palette::wood);
    box(g, "Yard Bench", {-2, 0.2, 14.2}, {1.6, 0.4, 0.5}, palette::wood);
    // The garden annex (the baby room) and the west garden with the car.
    Object& annex = g.child("Annex");
    wallAlongZ(annex, "East Wall", -8, span(16, 24, kGround, 3, {{20, kAnnexDoorWidth + 0.2, 2.5, 0}}));
    wallAlongX(annex, "South Wall", 16, span(-15, -8, kGround, 3));
    wallAlongX(annex, "North Wall", 24, span(-15, -8, kGround, 3));
    // Wide enough for the navigation mesh to pass once the walls' clearance is taken off both sides, so
    // the baby can follow the player out to the car.
    wallAlongZ(annex, "West Wall", -15, span(16, 24, kGround, 3, {{20, 1.6, 2.4, 0}}));
    slab(annex, "Roof", -15, -8, 16, 24, 3.1, palette::ceiling);
    lamp(annex, "Annex Lamp", {-11.5, 2.7, 20}, 0.3, 6);
    fence(g, "West Garden South Fence", true, 14, -27, -15);
    fence(g, "West Garden West Fence", false, -27, 14, 30);
    fence(g, "West Garden North Fence", true, 30, -27, -15);
    fence(g, "West Garden East Fence", false, -15, 24, 30);
    fence(g, "West Garden East Fence South", false, -15, 14, 16);
    box(g, "Car", {-22, 0.8, 20}, {2, 1.6, 4.4}, {0.1, 0.12, 0.16, 1.0});
    // The back lane.
    fence(g, "Lane West Fence", false, -15, 26, 32);
    fence(g, "Lane North Fence", true, 32, -15, 19);
    lamp(g, "Porch Lamp", {0, 2.6, -10.6}, 0.5, 6);
    lamp(g, "Lane Lamp", {4, 3, 30}, 0.5, 9);
}

DoorPlan plan(std::string name, std::string tag, Vec3 at, double yaw, double swing = -95) {
    DoorPlan s;
    s.name = std::move(name);
    s.tag = std::move(tag);
    s.position = at;
    s.yaw = yaw;
    s.swing = swing;
    return s;
}

void doors(House& h, Object& house, Object& grounds) {
    Object& d = house.child("Doors");
    h.doors[0] = &door(d, plan("FrontDoor", "Door1", {0, kGround, -10}, 0));
    DoorPlan cell = plan("CellA_Door", "Door1", {-11.5, kCellar, 0}, 0, 95);
    cell.halfOpen = true;
    cell.color = palette::steel;
    h.doors[1] = &door(d, cell);
    h.doors[2] = &door(d, plan("CellarStairDoor", "Door1", {11, kGround, 8}, 90));
    DoorPlan gate = plan("YardBackGate", "Door1", {4, kGround, 26}, 0);
    gate.walkersPass = false;
    gate.color = palette::steel;
    h.doors[3] = &door(grounds, gate);
    h.doors[4] = &door(d, plan("KitchenUtilityDoor", "Untagged", {13, kGround, 6}, 0));
    DoorPlan yard = plan("YardDoor", "Untagged", {13, kGround, 10}, 0);
    yard.walkersPass = false;
    h.doors[5] = &door(d, yard);
    h.doors[6] = &door(d, plan("JailRoomDoor", "Untagged", {-2, kCellar, -5}, 90));
    DoorPlan dining = plan("DiningDoor", "Untagged", {-9, kGround, -1}, 0);
    dining.width = 2.0;
    auto [left, right] = doubleDoor(d, dining);
    h.doors[7] = left;
    h.doors[8] = right;
    h.doors[9] = &door(d, plan("BackCorridorDoor", "Untagged", {-9, kGround, 5}, 0));
    h.doors[10] = &door(d, plan("BackStairsDoor", "Untagged", {1, kGround, 7.5}, 90, 95));
    h.doors[11] = &door(d, plan("MasterBedroomDoor", "Untagged", {9.5, kUpper, 1}, 0, 95));
    // Not a hinged door but a lock box on Cell B's frame: its lid turns like a leaf.
    Object& lockBox = d.child("CellB_LockBox").at({-11, 1.1, 7.3});
    Json& animation = lockBox.add("Animation");
    animation["playAutomatically"] = false;
    animation["clips"] =
        Json::array({hingeClip(kOpenClip, "Lid", 0, -80, 0.6), hingeClip(kCloseClip, "Lid", -80, 0, 0.6)});
    lockBox.add("BoxCollider")["size"] = vec({0.2, 0.3, 0.15});
    shape(lockBox, "Box", "box", {0, 0, 0}, {0.2, 0.3, 0.15}, palette::steel);
    shape(lockBox.child("Lid").at({0.1, 0, 0.08}), "Plate", "box", {-0.1, 0, 0}, {0.2, 0.3, 0.02},
          palette::brass);
    h.doors[12] = &lockBox;
    DoorPlan annex = plan("AnnexDoor", "Untagged", {-8, kGround, 20}, 90);
    annex.width = kAnnexDoorWidth;
    // The annex and the west garden are the baby's alone: a dog let through the open door wanders up to
    // the car and catches the player during the clear screens.
    annex.walkersPass = false;
    h.doors[13] = &door(grounds, annex);
}

} // namespace

House buildHouse(SceneBuilder& scene) {
    House h;
    h.house = &scene.root("House");
    houseMood(*h.house);
    cellar(*h.house);
    stairwell(*h.house);
    groundFloor(*h.house);
    backStairs(*h.house);
    upperFloor(*h.house);
    h.grounds = &scene.root("Grounds");
    grounds(*h.grounds);
    furnishHouse(*h.house);
    furnishGrounds(*h.grounds);
    doors(h, *h.house, *h.grounds);
    return h;
}

} // namespace scene_author
