#include "Geometry.h"
#include "Hud.h"

namespace scene_author {

namespace {

struct TorchModel {
    double length;
    Color body;
    Color lens;
};

// The five torches of the shop, in its order, as the hand holds them.
const TorchModel kTorches[] = {
    {0.09, {0.3, 0.3, 0.32, 1}, {1.0, 0.92, 0.7, 1}},   {0.12, {0.45, 0.2, 0.08, 1}, {1.0, 0.92, 0.7, 1}},
    {0.17, {0.08, 0.08, 0.09, 1}, {1.0, 0.92, 0.7, 1}}, {0.1, {0.7, 0.55, 0.1, 1}, {1.0, 0.92, 0.7, 1}},
    {0.15, {0.22, 0.1, 0.4, 1}, {0.5, 0.4, 1.0, 1}},
};

// Forward the torch swings down and its beam goes out half way; played backwards from the end it comes up
// lit.
constexpr double kClipLength = 0.833;
constexpr double kBeamOutAt = 0.4;

Json key(double time, const Json& value) {
    return Json::array({num(time), value});
}

Json torchClip() {
    Json tracks = Json::array();
    tracks.push_back(
        Json{{"path", ""},
             {"property", "localRotation"},
             {"keys", Json::array({key(0, vec({0, 0, 0})), key(kClipLength, vec({55, 0, 0}))})}});
    for (int torch = 0; torch < 5; ++torch)
        tracks.push_back(Json{{"path", "Torch" + std::to_string(torch) + "/Beam"},
                              {"property", "active"},
                              {"keys", Json::array({key(0, 1), key(kBeamOutAt, 0)})}});
    return Json{{"name", "Torch_ON_OFF"}, {"length", num(kClipLength)}, {"wrap", "once"}, {"tracks", tracks}};
}

} // namespace

Object& buildTorchHolder(Object& camera) {
    Object& holder = camera.child("TorchHolder").at({0.26, -0.27, 0.42});
    for (int i = 0; i < 5; ++i) {
        const TorchModel& t = kTorches[i];
        Object& model = holder.child("Torch" + std::to_string(i));
        // Child 0 is the light the battery switches.
        // Aimed a little below the line of sight, so the beam finds the floor a few steps ahead too.
        Json& beam = model.child("Beam").at({0, 0, t.length + 0.02}).rotated({10, 0, 0}).add("Light");
        beam["lightType"] = "spot";
        beam["color"] = rgba({1.0, 0.92, 0.8, 1});
        beam["intensity"] = 4.0;
        beam["range"] = 14;
        beam["spotAngle"] = 45;
        shape(model, "Body", "cylinder", {0, 0, 0}, {0.07, t.length, 0.07}, t.body).rotated({90, 0, 0});
        shape(model, "Lens", "cylinder", {0, 0, t.length}, {0.09, 0.09, 0.02}, t.lens).rotated({90, 0, 0});
    }
    Json& animation = holder.add("Animation");
    animation["playAutomatically"] = false;
    animation["clips"] = Json::array({torchClip()});
    return holder;
}

} // namespace scene_author
