// A prefab file of any bytes: it is refused with an error, or read, instantiated in the kept scene and run.
#include "support/FuzzWorld.h"

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::FuzzWorld& world = fuzz::FuzzWorld::instance();
    world.write("prefabs/Fuzz.json", data, size);
    engine::SceneManager& scenes = world.engine().scenes();
    std::string error;
    auto prefab = scenes.prefab("Fuzz", error);
    if (!prefab && error.empty()) {
        std::fprintf(stderr, "fuzz: a prefab was refused without an error\n");
        std::abort();
    }
    if (prefab && scenes.instantiate(*prefab, {0, 1, 0}, glm::quat(1, 0, 0, 0)))
        for (int frame = 0; frame < 2; ++frame) world.engine().step(1.0f / 60.0f);
    world.checkStillPlaying();
    world.reset();
    return 0;
}
