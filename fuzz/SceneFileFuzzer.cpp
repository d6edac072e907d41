// A scene file of any bytes: it loads and runs a few frames, or is refused and the kept scene plays on.
#include "support/FuzzWorld.h"

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::FuzzWorld& world = fuzz::FuzzWorld::instance();
    world.write("Fuzz.json", data, size);
    engine::Engine& engine = world.engine();
    if (engine.scenes().loadSceneNow(1)) {
        for (int frame = 0; frame < 3; ++frame) engine.step(1.0f / 60.0f);
    } else if (engine.scenes().activeBuildIndex() != 0) {
        std::fprintf(stderr, "fuzz: a refused scene did not leave the game in the kept one\n");
        std::abort();
    }
    world.checkStillPlaying();
    world.reset();
    return 0;
}
