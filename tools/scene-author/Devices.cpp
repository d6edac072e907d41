#include "Devices.h"

#include "Geometry.h"

namespace scene_author {

Object& cinematicCamera(Object& parent, const std::string& name, Vec3 at, Vec3 rotation) {
    Object& o = parent.child(name).at(at).rotated(rotation);
    Json& camera = o.add("Camera");
    camera["enabled"] = false;
    camera["fieldOfView"] = 60;
    camera["backgroundColor"] = Json::array({0, 0, 0.01, 1.0});
    return o;
}

namespace {

// Each key becomes a [time, [x, y, z]] pair, with the time in seconds and the angles in degrees.
// The path names the turned object relative to the one holding the Animation.
Json rotationTrack(const std::string& path, std::vector<std::pair<double, Vec3>> keys) {
    Json k = Json::array();
    for (const auto& [time, value] : keys)
        k.push_back(Json::array({num(time), vec(value)}));
    return Json{{"path", path}, {"property", "localRotation"}, {"keys", k}};
}

Json clip(const std::string& name, double length, const std::string& wrap, Json tracks) {
    return Json{{"name", name}, {"length", num(length)}, {"wrap", wrap}, {"tracks", std::move(tracks)}};
}

} // namespace

Object& figure(Object& parent, const std::string& name, Vec3 at, double yaw, Color color) {
    Object& o = parent.child(name).at(at).rotated({0, yaw, 0});
    Json& animation = o.add("Animation");
    animation["playAutomatically"] = false;
    // The track paths must match the children created below: "Body" directly under the figure and
    // "Head" under "Body". Renaming either child means changing its track too. Each loop ends on
    // the pose it starts with, so it repeats without a jump: the idle head goes from -10 to 10
    // degrees at 1.5 s and is back at -10 at 3 s.
    animation["clips"] = Json::array({
        clip("Laughing", 1.2, "loop",
             Json::array({rotationTrack("Body", {{0, {0, 0, 0}},
                                                 {0.3, {-12, 0, 0}},
                                                 {0.6, {0, 0, 0}},
                                                 {0.9, {-12, 0, 0}},
                                                 {1.2, {0, 0, 0}}})})),
        clip("Idle", 3, "loop",
             Json::array(
                 {rotationTrack("Body/Head", {{0, {0, -10, 0}}, {1.5, {0, 10, 0}}, {3, {0, -10, 0}}})})),
    });
    Object& body = o.child("Body");
    // The torso hangs under Body next to Head, so the laughing track tilts both together, while
    // the idle track turns the head alone.
    shape(body, "Torso", "capsule", {0, 0.95, 0}, {0.45, 0.65, 0.3}, color);
    shape(body.child("Head").at({0, 1.65, 0}), "Skull", "sphere", {0, 0, 0}, {0.26, 0.3, 0.26},
          palette::skin);
    return o;
}

void buildSharedDevices(SceneBuilder& scene, Devices& devices) {
    Object& root = scene.root("Devices");
    auto placeholder = [&](std::size_t index) {
        devices.objects[index] = &root.child("Placeholder " + std::to_string(index)).inactive();
    };
    // The padlock chain on the front-door handle, destroyed when the front door opens.
    Object& chain = root.child("FrontDoorChain").at({0.4, 1, -10.1});
    shape(chain, "Links", "box", {0, 0, 0}, {0.3, 0.05, 0.05}, palette::steel);
    shape(chain, "Padlock", "box", {0, -0.08, 0}, {0.08, 0.1, 0.04}, palette::brass);
    devices.objects[0] = &chain;
    devices.objects[1] = &cinematicCamera(root, "ChaseCam", {0, 1.6, -10.8}, {0, 0, 0});
    devices.objects[2] = &root.child("PorchLampPlaceholder").inactive();
    // The resting pose is already near the ground, at height 0.3. The clip's first key lifts the
    // camera to 1.6, and over two seconds it sinks back to 0.3 while rolling to 80 degrees.
    Object& fall = cinematicCamera(root, "FallCam", {0, 0.3, -11.5}, {-35, 0, 0});
    Json& animation = fall.add("Animation");
    animation["playAutomatically"] = false;
    animation["clips"] = Json::array({Json{
        {"name", "player Fall Animation"},
        {"length", 2.0},
        {"wrap", "once"},
        {"tracks", Json::array({Json{{"path", ""},
                                     {"property", "localRotation"},
                                     {"keys", Json::array({Json::array({0, vec({10, 0, 0})}),
                                                           Json::array({0.6, vec({-20, 0, 25})}),
                                                           Json::array({2, vec({-35, 0, 80})})})}},
                                Json{{"path", ""},
                                     {"property", "localPosition"},
                                     {"keys", Json::array({Json::array({0, vec({0, 1.6, -11.5})}),
                                                           Json::array({2, vec({0, 0.3, -11.5})})})}}})}}});
    devices.objects[3] = &fall;
    // These slots get inactive empty objects, so they hold a valid pointer and id although nothing
    // is drawn there.
    for (std::size_t i : {4u, 11u, 15u, 18u, 19u, 20u})
        placeholder(i);
    devices.objects[10] = &cinematicCamera(root, "BabyCam", {-7, 1.7, 20}, {0, -90, 0});

    Object& music = scene.root("Music");
    struct Source {
        const char* name;
        const char* clip;
        bool on;
        bool loop;
        double volume;
        Vec3 at;
    };
    // Row order is the index in devices.music, so moving or inserting a row changes which sound an
    // index reaches. A missing row would leave a null name for the loop below.
    const Source sources[kMusicCount] = {
        {"IntroMusic", "menu_music", true, true, 0.6, {}},
        {"BackgroundMusic", "ambient_drone", false, true, 0.5, {}},
        {"CinematicMusic", "heartbeat", false, true, 0.8, {}},
        {"ChaseSting", "chase_music", false, false, 0.9, {}},
        {"PunchLaugh", "punch", false, false, 1.0, {}},
        {"HouseAmbience", "ambient_drone", false, true, 0.35, {}},
        {"OneShotFX", "", true, false, 1.0, {}},
        {"DogAttackSound", "dog_growl", false, true, 1.0, {}},
        {"SnoringTension", "zombie_groan", false, true, 0.6, {9.5, 4.5, -4}},
        {"WakeSting", "scream", false, false, 1.0, {}},
        {"BabyCrying", "", false, true, 0.8, {-13, 0.5, 22}},
        {"Spare", "", false, false, 1.0, {}},
    };
    for (std::size_t i = 0; i < kMusicCount; ++i) {
        const Source& s = sources[i];
        Object& o = music.child(s.name);
        // A row with an all-zero position is left without an explicit one.
        if (s.at.x != 0 || s.at.y != 0 || s.at.z != 0) o.at(s.at);
        Json& source = o.add("AudioSource");
        if (!s.on) source["enabled"] = false;
        if (*s.clip) source["clip"] = s.clip;
        source["loop"] = s.loop;
        source["volume"] = num(s.volume);
        // Depends only on whether the row names a clip, not on `on`: BackgroundMusic is written
        // disabled yet with playOnAwake true.
        source["playOnAwake"] = *s.clip != '\0';
        devices.music[i] = &o;
    }
}

} // namespace scene_author
