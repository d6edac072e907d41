/*
 * Maps an exact, case-sensitive area name to its number, or to -1 when unknown.
 */
#include "engine/nav/NavArea.h"

namespace engine {

int NavArea::fromName(std::string_view name) {
    if (name == "Walkable") return walkable;
    if (name == "Not Walkable") return notWalkable;
    if (name == "Jump") return jump;
    if (name == "Door") return door;
    return -1;
}

} // namespace engine
