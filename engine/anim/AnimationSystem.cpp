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

// A player whose object flickers leaves and comes back often: the set's node of one that left is kept for
// the next to come, so that switching allocates nothing once done.
void AnimationSystem::add(Animation& animation) {
    if (listed_.contains(&animation)) return;
    if (spareNodes_.empty()) {
        listed_.insert(&animation);
    } else {
        spareNodes_.back().value() = &animation;
        listed_.insert(std::move(spareNodes_.back()));
        spareNodes_.pop_back();
    }
    live_.push_back(&animation);
}

void AnimationSystem::remove(Animation& animation) {
    auto found = listed_.find(&animation);
    if (found == listed_.end()) return;
    spareNodes_.push_back(listed_.extract(found));
    std::erase(live_, &animation);
}

namespace anim {
void install(Engine& engine) {
    engine.addSystem(std::make_unique<AnimationSystem>());
}
} // namespace anim

} // namespace engine
