#pragma once

#include "IconImage.h"

#include <functional>
#include <string>
#include <vector>

namespace icon_gen {

// One icon of the HUD: its file name under assets/ui, its size in pixels and how it is drawn.
struct Icon {
    std::string file;
    glm::ivec2 size;
    std::function<void(IconImage&)> draw;

    IconImage render() const;
};

// Every icon the game ships.
const std::vector<Icon>& allIcons();

} // namespace icon_gen
