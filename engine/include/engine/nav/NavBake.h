#pragma once

#include "engine/nav/NavBakeInput.h"
#include "engine/nav/NavBakeSettings.h"
#include "engine/nav/NavMeshData.h"

#include <memory>
#include <string>

namespace engine {

struct NavBakeResult {
    std::unique_ptr<NavMeshData> mesh; // null on failure
    std::string error;                 // why there is no mesh
    double milliseconds = 0.0;
    bool fromCache = false;
};

namespace nav {

// Bakes a navigation mesh from static geometry. Fails with an error naming the offending box or triangle
// for non-finite or negative sizes, and for an area too large for the cell size.
NavBakeResult bake(const NavBakeInput& input, const NavBakeSettings& settings = {});
// As bake, but reuses an earlier bake of the same input and settings kept by this process: even a bake of
// a few milliseconds is paid again on every load of its scene otherwise.
NavBakeResult bakeCached(const NavBakeInput& input, const NavBakeSettings& settings = {});
void clearBakeCache();

} // namespace nav
} // namespace engine
