#include "Triggers.h"

#include "Geometry.h"
#include "HudWidgets.h"

namespace scene_author {

namespace {

// A group of decor without colliders: a segment may hide it without changing what the player can touch.
Object& clutter(Object& parent, const std::string& name) {
    return parent.child(name);
}

Object& segment(Object& parent, const std::string& name, Vec3 center, Vec3 size, const Object& on,
                const Object* off) {
    Object& o = volume(parent, name, center, size);
    Json& s = o.add("SegmentsONOFF");
    s["go_ON"] = on.id();
    s["go_OFF"] = off ? Json(off->id()) : Json(nullptr);
    return o;
}

Object& arming(Object& parent, const std::string& name, Vec3 center) {
    Object& o = volume(parent, name, center, {2, 3, 2});
    o.add("EnableDist");
    return o;
}

// The same look as the hub's prompts: hidden until the watcher's look ray finds its object.
Object& suspensePrompt(Object& playScreen, const std::string& name, const Object& watcher) {
    using namespace hud;
    Object& o = button(playScreen, name, anchored(0.5, 0.5, 132, 132, 0, 120), colors::plate,
                       Json::array({call(watcher.id(), "SuddenSuspence.CallSuspense")}));
    o.inactive();
    icon(o, "Hand", "hand.png", anchored(0.5, 0.5, 92, 92, 0, 0), colors::ink);
    Json& appear = o.add("UiAppear");
    appear["fromScale"] = 0.6;
    appear["duration"] = 0.2;
    return o;
}

// A marked object: its own renderer is what vanishes, and child 1 carries the code its watcher knows it by.
// The children hold no renderers, so nothing of it stays on screen once the renderer is off.
Object& marked(Object& watcher, const std::string& name, const std::string& code, Vec3 position,
               const std::string& mesh, Vec3 size, Color color) {
    Object& o = watcher.child(name).tagged("Suspense").at(position).scaled(size);
    Json& renderer = o.add("MeshRenderer");
    renderer["mesh"] = mesh;
    renderer["materials"] = Json::array({material(color)});
    o.add("BoxCollider")["size"] = vec({1, 1, 1});
    o.child("Seam");
    o.child(code);
    return o;
}

Object& watcher(Object& parent, const std::string& name, const std::string& code, Object& playScreen,
                const std::string& promptName) {
    Object& o = parent.child(name);
    Json& s = o.add("SuddenSuspence");
    s["partclEffct"] = kSuspenseBurst;
    s["handUi"] = suspensePrompt(playScreen, promptName, o).id();
    s["objCode"] = code;
    return o;
}

void chapter1(Object& root, Object& playScreen) {
    Object& triggers = root.child("Triggers");
    // Kept on for the whole chapter; the jail room's volume only confirms it.
    Object& cellar = clutter(triggers, "CellarClutter");
    shape(cellar, "Sacks", "box", {-6, -3.75, -9.3}, {1.2, 0.5, 0.6}, palette::cloth);
    shape(cellar, "Barrel", "cylinder", {-4, -3.5, -9.2}, {0.6, 1.0, 0.6}, palette::wood);
    shape(cellar, "Chains", "box", {-8.5, -1.8, -9.9}, {0.05, 1.2, 0.05}, palette::steel);
    // Seen only through the intro cameras; once the player is in the cellar the garden is behind a shut door.
    Object& garden = clutter(triggers, "FrontGardenIntroProps");
    shape(garden, "Wheelbarrow", "box", {-6, 0.35, -20}, {0.6, 0.4, 1.1}, palette::steel);
    shape(garden, "Stump", "cylinder", {5, 0.3, -18}, {0.7, 0.6, 0.7}, palette::wood);
    shape(garden, "Hedge", "box", {-10, 0.6, -16}, {3, 1.2, 0.8}, palette::grass);
    segment(triggers, "SG1", {-11.5, -2.5, -0.8}, {2, 3, 1}, cellar, &garden);

    Object& s1 = watcher(triggers, "S1", "doll", playScreen, "suspenseHand1");
    marked(s1, "RagDoll", "doll", {9, -3.7, -9}, "capsule", {0.3, 0.3, 0.2}, palette::cloth);
}

void chapter2(Object& root, Object& playScreen, const Object& resumeHolder) {
    Object& triggers = root.child("Triggers");
    Object& living = clutter(triggers, "LivingRoomClutter");
    shape(living, "Armchair", "box", {-13.5, 0.45, -3}, {1, 0.9, 1}, palette::cloth);
    shape(living, "Rug", "box", {-9, 0.01, -3}, {3, 0.02, 2}, {0.25, 0.08, 0.07, 1});
    // The player starts inside SG0, so chapter 2 hides the tries screen's "Continue here" from the start.
    segment(triggers, "SG0", {-9, 1.5, -5}, {3, 3, 3}, living, &resumeHolder);

    Object& ground = clutter(triggers, "GroundFloorWestClutter");
    shape(ground, "Crates", "box", {-8, 0.4, 9.3}, {1.2, 0.8, 0.8}, palette::wood);
    shape(ground, "Coats", "box", {-1, 1.4, 9.8}, {1.2, 0.9, 0.2}, palette::cloth);
    Object& upper = clutter(triggers, "UpperFloorClutter");
    shape(upper, "Trunk", "box", {-8, 3.85, 8.5}, {1.2, 0.7, 0.7}, palette::wood);
    shape(upper, "Linen", "box", {11, 4.1, 9.4}, {2, 1.2, 0.5}, {0.4, 0.38, 0.34, 1});
    // Between the floors every route crosses both; each shows the floor the player is heading to.
    segment(triggers, "SG-B", {0, 1.5, 7.5}, {1.5, 3, 2.5}, ground, &upper);
    segment(triggers, "SG-A", {1, 5, 6}, {1.5, 3, 1.5}, upper, &ground);

    arming(triggers, "EV2a", {3.5, 1.5, -7});
    arming(triggers, "EV2b", {2, 1.5, 1});

    Object& s2 = watcher(triggers, "S2", "portrait", playScreen, "suspenseHand2");
    marked(s2, "Portrait", "portrait", {-2, 5, 4.85}, "box", {0.7, 0.9, 0.06}, {0.22, 0.14, 0.1, 1});
}

} // namespace

void buildTriggers(const TriggerSites& sites) {
    chapter1(*sites.chapter1, *sites.playScreen);
    chapter2(*sites.chapter2, *sites.playScreen, *sites.resumeHolder);
    Json& shake = sites.camera->add("CameraShake");
    shake["enabled"] = false;
    shake["amplitude"] = 0.04;
    shake["rotationAmplitude"] = 1.5;
}

std::string suspenseBurstPrefab() {
    SceneBuilder prefab;
    Json& burst = prefab.root(kSuspenseBurst).add("ParticleBurst");
    burst["count"] = 80;
    burst["lifetime"] = 2;
    burst["speed"] = 2;
    burst["color"] = rgba({0.75, 0.7, 0.65, 0.9});
    burst["size"] = 0.07;
    burst["gravity"] = 0.2;
    return prefab.prefabText();
}

} // namespace scene_author
