#pragma once

#include "engine/world/EngineSystem.h"

#include <vector>

namespace engine {

class Animation;
class Engine;

// Advances every live animation player once per frame, after Update and the scheduled calls, by game time.
class AnimationSystem final : public EngineSystem {
public:
    void afterUpdate(float deltaTime) override;

    void add(Animation& animation);
    void remove(Animation& animation);

private:
    std::vector<Animation*> live_; // players leave the list when they stop being live
};

namespace anim {
void install(Engine& engine);
}

} // namespace engine
