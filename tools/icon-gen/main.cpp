// Writes the HUD's icons, or checks that the shipped ones are what the shapes draw.
#include "Icon.h"
#include "PictureGenerator.h"

int main(int argc, char** argv) {
    return tools_common::runPictureGenerator(argc, argv, "icon-gen", icon_gen::allIcons(),
                                             [](const icon_gen::Icon& icon) { return icon.render(); });
}
