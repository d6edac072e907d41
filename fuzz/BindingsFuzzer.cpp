// A bindings file of any bytes: refused with an error and the controls unchanged, or read, and then what
// was read writes out and reads back the same.
#include "support/FuzzWorld.h"

#include "engine/input/InputBindings.h"

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::FuzzWorld& world = fuzz::FuzzWorld::instance();
    world.write("bindings.json", data, size);
    engine::InputBindings bindings = engine::InputBindings::defaults();
    const nlohmann::json before = bindings.toJson();
    std::string error;
    if (!bindings.load(world.root() / "bindings.json", error)) {
        if (error.empty() || bindings.toJson() != before) {
            std::fprintf(stderr, "fuzz: a refused bindings file changed the controls or gave no error\n");
            std::abort();
        }
        return 0;
    }
    engine::InputBindings again = engine::InputBindings::defaults();
    if (!engine::InputBindings::fromJson(bindings.toJson(), again, error) || again.toJson() != bindings.toJson()) {
        std::fprintf(stderr, "fuzz: bindings that were read do not read back: %s\n", error.c_str());
        std::abort();
    }
    return 0;
}
