#pragma once

#include "engine/world/EngineSystem.h"

#include <unordered_set>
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
    std::vector<Animation*> live_; // in the order they came alive; players leave when they stop being live
    std::unordered_set<const Animation*> listed_; // the same players, for a constant-time "still live?"
    std::vector<Animation*> walking_;             // the frame's copy of live_, kept to reuse its memory
    std::vector<std::unordered_set<const Animation*>::node_type> spareNodes_; // of players that left
};

namespace anim {
void install(Engine& engine);
}

} // namespace engine
