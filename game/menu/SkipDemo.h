#pragma once

#include "engine/scene/Behaviour.h"

namespace game {

// The intro scene: marks the intro as seen the moment it starts, and goes on to the chapter scene when the
// walk is over or the player skips it.
class SkipDemo : public engine::Behaviour {
public:
    static constexpr float kIntroSeconds = 48.0f;

    void Start() override;
    void Skip_Demo();
};

} // namespace game
