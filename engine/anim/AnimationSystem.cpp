#include "engine/anim/AnimationSystem.h"

#include "engine/anim/Animation.h"
#include "engine/world/Engine.h"
#include "engine/scene/GameObject.h"

#include <algorithm>

namespace engine {

void AnimationSystem::afterUpdate(float deltaTime) {
    // A clip may switch objects off, and with them players later in the list: walk a copy and skip those.
    walking_.assign(live_.begin(), live_.end());
    for (Animation* player : walking_)
        if (listed_.contains(player)) player->advance(deltaTime);
}

void AnimationSystem::add(Animation& animation) {
    if (listed_.insert(&animation).second) live_.push_back(&animation);
}

void AnimationSystem::remove(Animation& animation) {
    if (listed_.erase(&animation) != 0) std::erase(live_, &animation);
}

namespace anim {
void install(Engine& engine) {
    engine.addSystem(std::make_unique<AnimationSystem>());
}
} // namespace anim

} // namespace engine
