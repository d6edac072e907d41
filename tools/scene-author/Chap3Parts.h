#pragma once

#include "Characters.h"
#include "SceneBuilder.h"

#include <array>
#include <vector>

namespace scene_author::chap3 {

inline constexpr std::size_t kDoorCount = 12;
inline constexpr std::size_t kDeviceCount = 21;
inline constexpr std::size_t kMarkerCount = 19;
inline constexpr std::size_t kVariantSlots = 4; // element 0 unused, then "EnemySelection" 1..3

// The farmhouse: front rooms, store, dog pen, the barn hall with its gallery, the ramp and the east
// corridor, with every door the game addresses by index.
struct House {
    std::array<Object*, kDoorCount> doors{};
    Object* root = nullptr;
};

House buildHouse(SceneBuilder& scene);

// Everything the chain picks up, sets off or shows, and the spots the hints and markers point at.
struct SetPieces {
    std::array<Object*, kDeviceCount> devices{};
    Object* meat = nullptr;   // O0
    Object* oilCan = nullptr; // O1
    std::array<Object*, 4> pickups{};
    Object* dogBowl = nullptr;
    Object* slickSpot = nullptr;
    std::vector<Object*> slickGlints;
    Object* pendulum = nullptr;
    Object* pendulumMount = nullptr;
    Object* pendulumZone = nullptr;
    Object* strikeSpot = nullptr;
    Object* balconySpot = nullptr;
    Object* glassSlab = nullptr;
    Object* dragPoint = nullptr;
    std::vector<Object*> brokenGlasses;
    Object* barrelCarrier = nullptr;
    Object* standingBarrel = nullptr;
    Object* rollingBarrel = nullptr;
    Object* barrelChock = nullptr;
    Object* barrelSpot = nullptr;
    Object* kickSpot = nullptr;
    std::array<Object*, 4> fireBowls{};
    Object* rescueFlare = nullptr;
    Object* phone = nullptr;
};

SetPieces buildSetPieces(SceneBuilder& scene);

// The cut-scene cameras and the per-variant figures of the monster.
struct Cast {
    std::array<Object*, kVariantSlots> slipCams{};
    std::array<Object*, kVariantSlots> pendulumHits{};
    std::array<Object*, kVariantSlots> onGlass{};
    std::array<Object*, kVariantSlots> atBarrel{};
    std::array<Object*, kVariantSlots> crying{};
    Object* eventCam = nullptr;
    Object* pendulumCam = nullptr;
    Object* glassCam = nullptr;
    Object* cryingCam = nullptr;
    Object* dogMeet = nullptr;
};

Cast buildCast(SceneBuilder& scene, CharacterPrefabs& prefabs);

// Where each marker stands and the action its button runs (empty: a marker without a button).
struct MarkerPlan {
    const Object* at = nullptr;
    const char* action = "";
    const char* captionKey = "";
    const char* caption = "";
};

struct Markers {
    std::array<Object*, kMarkerCount> markers{};
    Object* kickProp = nullptr;
};

// The markers' buttons call `handler`'s operations.
Markers buildMarkers(SceneBuilder& scene, const SetPieces& pieces, int handler);

} // namespace scene_author::chap3
