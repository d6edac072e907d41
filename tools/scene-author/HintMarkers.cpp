/*
 * Builds the glowing marker that shows a hint's target, either as a hidden child wired into the
 * Hints component or as a prefab text. Both ways share fillMarker, so the two cannot drift apart.
 * It adds the glow, beam and light, then lets each fountain add its sparks and a track to one
 * looping clip that switches them off and on in turn.
 */
#include "HintMarkers.h"

#include "Geometry.h"

#include <stdexcept>

namespace scene_author {

namespace {

constexpr Color kGlow{0.35, 0.9, 1.0, 1.0};
// Three fountains fire in turn, each as the one before it fades, so the sparks never stop rising.
constexpr int kFountains = 3;
constexpr double kFountainSeconds = 1.2;
constexpr double kRestartGap = 0.05;

// Keys that switch one fountain off and, a gap later, on again, a third of the loop after the one
// before: fountain 1 is off from 0.4 to 0.45, fountain 2 from 0.8 to 0.85. Fountain 0 restarts at
// the loop's start, so it begins switched off.
Json activeKeys(int fountain) {
    const double restart = kFountainSeconds * fountain / kFountains;
    if (fountain == 0) return Json::array({Json::array({0, false}), Json::array({num(kRestartGap), true})});
    return Json::array({Json::array({0, true}), Json::array({num(restart), false}),
                        Json::array({num(restart + kRestartGap), true})});
}

void fountain(Object& marker, Json& tracks, int index) {
    const std::string name = "Sparks" + std::to_string(index);
    Json& sparks = marker.child(name).at({0, 0.1, 0}).add("ParticleBurst");
    sparks["count"] = 40;
    // Matches the time a fountain stays on: fountain 1 runs from 0.45 for 1.15 s, to 0.4 in the
    // next loop, just when it is switched off.
    sparks["lifetime"] = num(kFountainSeconds - kRestartGap);
    sparks["speed"] = 0.8;
    sparks["color"] = rgba(kGlow);
    sparks["size"] = 0.12;
    // A light upward pull: the sparks drift up instead of falling.
    sparks["gravity"] = -0.3;
    // The track finds its child by this path, so it must stay the name the child was given.
    tracks.push_back(Json{{"path", name}, {"property", "active"}, {"keys", activeKeys(index)}});
}

void fillMarker(Object& m) {
    shape(m, "Glow", "sphere", {0, 0, 0}, {0.4, 0.4, 0.4}, {0.3, 0.9, 1.0, 0.7});
    // A shaft of light above the target, for targets inside closets and niches.
    shape(m, "Beam", "cylinder", {0, 1.3, 0}, {0.14, 2.4, 0.14}, {0.35, 0.9, 1.0, 0.5});
    Json& light = m.child("Light").at({0, 0.4, 0}).add("Light");
    light["color"] = rgba(kGlow);
    light["intensity"] = 2.5;
    light["range"] = 5;
    Json tracks = Json::array();
    for (int i = 0; i < kFountains; ++i)
        fountain(m, tracks, i);
    Json& animation = m.add("Animation");
    animation["clip"] = "Hint sparks";
    animation["playAutomatically"] = true;
    animation["clips"] = Json::array({Json{
        {"name", "Hint sparks"}, {"length", num(kFountainSeconds)}, {"wrap", "loop"}, {"tracks", tracks}}});
}

Json checkedIds(const std::vector<Object*>& targets) {
    Json out = Json::array();
    for (std::size_t i = 0; i < targets.size(); ++i) {
        if (!targets[i])
            throw std::runtime_error("Hints.hintObjects: element " + std::to_string(i) + " has no target");
        out.push_back(targets[i]->id());
    }
    return out;
}

} // namespace

Object& buildHintMarkers(Object& hintsOwner, const std::vector<Object*>& targets) {
    Json& hints = hintsOwner.component("Hints");
    // Done before the marker child is made, so a missing target throws without leaving a marker
    // behind.
    hints["hintObjects"] = checkedIds(targets);
    // Hidden until a hint places it.
    Object& m = hintsOwner.child(kHintMarker).inactive();
    fillMarker(m);
    hints["hintParticleEffct"] = m.id();
    hints["hintParticleCopy"] = kHintMarker;
    return m;
}

std::string hintMarkerPrefab() {
    SceneBuilder prefab;
    fillMarker(prefab.root(kHintMarker));
    return prefab.prefabText();
}

} // namespace scene_author
