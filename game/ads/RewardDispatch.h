#pragma once

#include <span>

namespace engine {
class Engine;
}

namespace game {

class GoogleAdMobController;

// What a completed rewarded video grants. The video does not know what it was watched for, so every pending
// reward is granted, in a fixed order, and the reward-given message goes up. A reward whose owner is not in
// the current scene is dropped with a log line: it belongs to a scene the player has left, and granting it
// later (an "another chance" reversing a different chapter) would be wrong.
class RewardDispatch {
public:
    // One reward a video can pay for: pending while its flag is 1, granted by `grant`.
    struct Grant {
        int* flag;
        const char* flagName; // "Hints.hint_bool", for the log
        const char* ownerName;
        // False when the current scene has no owner to grant it.
        bool (*grant)(engine::Engine& world);
        // The flag is cleared before the grant instead of after it.
        bool clearFirst = false;
    };

    static void grantPending(GoogleAdMobController& controller);

    // The game's rewards in the order they are granted. The list belongs to the game, not to the ads: it is
    // defined in RewardGrants.cpp beside the classes that own the rewards.
    static std::span<const Grant> grants();
};

} // namespace game
