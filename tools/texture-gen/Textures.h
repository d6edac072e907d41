#pragma once

#include "Texture.h"

#include <functional>
#include <string>
#include <vector>

namespace texture_gen {

// One shipped texture: its file under assets/textures and how it is drawn. Each picture covers two metres
// of surface (the renderer's scale) and tiles on both axes.
struct TextureRecipe {
    std::string file;
    std::function<Texture()> draw;
};

const std::vector<TextureRecipe>& allTextures();

} // namespace texture_gen
