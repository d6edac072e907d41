#pragma once

#include "SceneBuilder.h"

#include <string>
#include <vector>

namespace scene_author {

// The prefab the marker is also kept as: chapter 3 leaves a copy of it at every place it has hinted.
inline constexpr const char* kHintMarker = "HintMarker";

// Gives the Hints behaviour on `hintsOwner` its targets, in index order, and its marker: a hidden child the
// hints move to the current target, a light with a beam and a fountain of sparks that a player sees from
// across a room, whatever the target stands in. Throws when a target is missing, naming its index.
Object& buildHintMarkers(Object& hintsOwner, const std::vector<Object*>& targets);

// The marker as a prefab file.
std::string hintMarkerPrefab();

} // namespace scene_author
