// Writes the house's surface textures, or checks that the shipped ones are what the generator draws.
#include "PictureGenerator.h"
#include "Textures.h"

int main(int argc, char** argv) {
    return tools_common::runPictureGenerator(
        argc, argv, "texture-gen", texture_gen::allTextures(),
        [](const texture_gen::TextureRecipe& recipe) { return recipe.draw(); });
}
