#pragma once

#include "engine/world/Engine.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace fuzz {

// The world a harness feeds its input to: an engine with the platform systems (no devices, no ad networks)
// and an in-memory store, on a scene folder in a temporary directory whose build list is "Keep" (a small
// scene of engine classes, loaded first) and "Fuzz" (the file a harness writes). One per fuzzing process.
class FuzzWorld {
public:
    static FuzzWorld& instance();
    ~FuzzWorld();

    engine::Engine& engine() { return *engine_; }
    const std::filesystem::path& root() const { return root_; }
    void write(const std::string& relative, const std::uint8_t* data, std::size_t size) const;
    // Back in the kept scene with a fresh log and store; traps if it will not load.
    void reset();
    // A fresh engine, for harnesses whose input changes more than the scene (the console).
    void rebuild();
    // The game must still be in a scene after any input: a loader that gave up half-way would leave none.
    void checkStillPlaying() const;

private:
    FuzzWorld();

    std::filesystem::path root_;
    std::unique_ptr<engine::Engine> engine_;
};

} // namespace fuzz
