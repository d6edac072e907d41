#pragma once

#include "engine/scene/Handle.h"

#include <vector>

namespace engine {

class Collider;
class Scene;

// The pairs of a trigger and a collider that overlap it, and the enter / stay / exit messages to the
// behaviours of both objects. Behaviours of an active object hear them even while disabled, so that one
// can switch itself on when something walks in.
class TriggerTracker {
public:
    struct Pair {
        Handle<Collider> trigger;
        Handle<Collider> other;
        bool operator==(const Pair& p) const;
    };

    // This step's overlaps: exits for pairs no longer overlapping, then enters for new pairs, then a stay
    // for every pair overlapping now (a pair hears its enter and its first stay in the same step).
    void update(const std::vector<Pair>& overlaps);
    // The pairs `collider` is part of, no longer tracked; hand them to deliverExits once it is out.
    std::vector<Pair> take(const Collider& collider);
    static void deliverExits(const std::vector<Pair>& ended);
    // Drops the pairs touching `scene` without a word: its objects are going away together.
    void forget(const Scene& scene);

private:
    bool tracks(const Pair& pair) const;

    std::vector<Pair> pairs_;
    // This step's changes, kept for their capacity: something crossing a trigger's edge changes every step.
    std::vector<Pair> exits_;
    std::vector<Pair> enters_;
};

} // namespace engine
