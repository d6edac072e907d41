#include "Chap3Parts.h"
#include "Geometry.h"
#include "HudWidgets.h"

#include <cmath>

namespace scene_author::chap3 {

namespace {

constexpr double kDegrees = 57.29577951308232;

// Euler angles that turn a camera at `from` to look at `to` (forward is +z, a positive pitch looks down).
Vec3 lookRotation(Vec3 from, Vec3 to) {
    const double dx = to.x - from.x, dy = to.y - from.y, dz = to.z - from.z;
    return {-std::atan2(dy, std::hypot(dx, dz)) * kDegrees, std::atan2(dx, dz) * kDegrees, 0};
}

// Hidden until its cut-scene shows it. Later cut-scenes draw above earlier ones, and every one below the
// main camera, so a camera left on behind play is never seen.
Object& cutSceneCamera(Object& parent, const std::string& name, Vec3 at, Vec3 target, int depth) {
    Object& o = parent.child(name).at(at).rotated(lookRotation(at, target)).inactive();
    Json& camera = o.add("Camera");
    camera["depth"] = depth;
    camera["fieldOfView"] = 60;
    camera["backgroundColor"] = Json::array({0, 0, 0.01, 1.0});
    return o;
}

template <class Make>
std::array<Object*, kVariantSlots> perVariant(Object& parent, const std::string& name, Make make) {
    std::array<Object*, kVariantSlots> out{};
    out[0] = &parent.child(name + " Unused").inactive();
    for (int v = 1; v < int(kVariantSlots); ++v)
        out[v] = &make(v);
    return out;
}

} // namespace

Cast buildCast(SceneBuilder& scene, CharacterPrefabs& prefabs) {
    Cast c;
    Object& cams = scene.root("CutSceneCameras");
    c.eventCam = &cutSceneCamera(cams, "EventCommonCam", {-9, 2, -8}, {-10.5, 0, -10}, 1);
    c.slipCams = perVariant(cams, "MonsterSlipCam", [&](int v) -> Object& {
        return cutSceneCamera(cams, "MonsterSlipCam" + std::to_string(v), {0, 1, -3}, {2, 0, -1}, 2);
    });
    c.pendulumCam = &cutSceneCamera(cams, "PendulumCam", {-6, 6, 0}, {2, 2, 7}, 3);
    c.glassCam = &cutSceneCamera(cams, "BrokenGlassCam", {16, 3, 6}, {26, 0.5, 6}, 4);
    c.cryingCam = &cutSceneCamera(cams, "MonsterCryingCam", {2, 5, -2}, {2, 0.8, 5}, 6);

    Object& figures = scene.root("MonsterFigures");
    auto figureSet = [&](const std::string& name, Vec3 at, double yaw, const char* loop) {
        return perVariant(figures, name, [&, at, yaw, loop](int v) -> Object& {
            return character(figures, prefabs, hunterPrefab(v), name + std::to_string(v), at, yaw, loop)
                .inactive();
        });
    };
    c.pendulumHits = figureSet("EnemyPendulumHit", {2, 0, 5}, 180, "Idle");
    c.onGlass = figureSet("EnemyOnGlass", {26, 0, 6}, -90, "Idle");
    c.atBarrel = figureSet("MonsterAtBarrel", {13, 0, 2.5}, 0, nullptr);
    c.crying = figureSet("MonsterCrying", {2, 0, 5}, 180, "Idle");
    c.dogMeet =
        &character(figures, prefabs, "Dog", "DogEatingFigure", {-10.5, 0, -10.6}, 0, "Idle").inactive();
    return c;
}

namespace {

// A glow over the spot, visible in the dark; its button, if any, is a screen-space canvas of its own that
// lives and dies with the marker.
Object& marker(Object& parent, int index, const MarkerPlan& plan, int handler) {
    Object& m =
        parent.child("M" + std::to_string(index)).at(plan.at->position() + Vec3{0, 1.1, 0}).inactive();
    shape(m, "Glow", "sphere", {0, 0, 0}, {0.25, 0.25, 0.25}, {1.0, 0.85, 0.3, 0.7})
        .component("MeshRenderer")["materials"][0]["_EmissionColor"] = rgba({0.8, 0.6, 0.2, 1});
    if (*plan.action) {
        Object& canvas = m.child("ActionCanvas");
        Json& c = canvas.add("Canvas");
        // Above the play HUD, below the fade and every modal screen, which block it.
        c["sortingOrder"] = 5;
        c["referenceResolution"] = Json::array({1280, 720});
        c["matchWidthOrHeight"] = 1.0;
        Object& b =
            hud::button(canvas, "ActionBtn", hud::anchored(0.5, 1, 240, 80, 0, -170), hud::colors::action,
                        Json::array({hud::call(handler, std::string("Chapter3Handler.") + plan.action)}));
        hud::label(b, plan.captionKey, plan.caption, 30);
    }
    return m;
}

} // namespace

Markers buildMarkers(SceneBuilder& scene, const SetPieces& s, int handler) {
    const MarkerPlan plans[kMarkerCount] = {
        {s.meat},
        {s.dogBowl, "DROP_Objects", "chap3.action.drop", "DROP"},
        {s.oilCan},
        {s.slickSpot, "DROP_Objects", "chap3.action.pour", "POUR"},
        {s.pickups[0]},
        {s.pickups[1]},
        {s.pickups[2]},
        {s.pendulumMount, "DROP_Objects", "chap3.action.rig", "RIG"},
        {s.pendulumMount},
        {s.devices[20]},
        {s.balconySpot, "DROP_Objects", "chap3.action.smash", "SMASH"},
        {s.balconySpot},
        {s.barrelCarrier},
        {s.barrelSpot, "DROP_Objects", "chap3.action.set", "SET"},
        {s.kickSpot},
        {s.fireBowls[0], "Onclick_Fires", "chap3.action.light", "LIGHT"},
        {s.fireBowls[1], "Onclick_Fires", "chap3.action.light", "LIGHT"},
        {s.fireBowls[2], "Onclick_Fires", "chap3.action.light", "LIGHT"},
        {s.fireBowls[3], "Onclick_Fires", "chap3.action.light", "LIGHT"},
    };
    Markers out;
    Object& root = scene.root("Markers");
    for (std::size_t i = 0; i < kMarkerCount; ++i)
        out.markers[i] = &marker(root, int(i), plans[i], handler);
    // The kick exists only once the chock is out, and only while the kick spot's marker is on.
    out.kickProp = &out.markers[14]->child("KickProp").inactive();
    Json& c = out.kickProp->add("Canvas");
    c["sortingOrder"] = 5;
    c["referenceResolution"] = Json::array({1280, 720});
    c["matchWidthOrHeight"] = 1.0;
    Object& kick =
        hud::button(*out.kickProp, "KickBtn", hud::anchored(0.5, 1, 240, 80, 0, -170), hud::colors::action,
                    Json::array({hud::call(handler, "Chapter3Handler.OnclickBarrel_KICK")}));
    hud::label(kick, "chap3.action.kick", "KICK", 30);
    return out;
}

} // namespace scene_author::chap3
