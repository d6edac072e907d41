#include "engine/anim/AnimationSystem.h"

#include "engine/anim/Animation.h"
#include "engine/world/Engine.h"
#include "engine/scene/GameObject.h"

#include <algorithm>

namespace engine {

void AnimationSystem::afterUpdate(float deltaTime) {
    // A clip may switch objects off, and with them players later in the list: walk a copy and skip those.
    const std::vector<Animation*> players = live_;
    for (Animation* player : players)
        if (std::find(live_.begin(), live_.end(), player) != live_.end()) player->advance(deltaTime);
}

void AnimationSystem::add(Animation& animation) {
    if (std::find(live_.begin(), live_.end(), &animation) == live_.end()) live_.push_back(&animation);
}

void AnimationSystem::remove(Animation& animation) {
    std::erase(live_, &animation);
}

namespace anim {
void install(Engine& engine) {
    engine.addSystem(std::make_unique<AnimationSystem>());
}
} // namespace anim

} // namespace engine
