#include "engine/nav/NavArea.h"

namespace engine {

int NavArea::fromName(std::string_view name) {
    if (name == "Walkable") return walkable;
    if (name == "Not Walkable") return notWalkable;
    if (name == "Jump") return jump;
    return -1;
}

} // namespace engine
