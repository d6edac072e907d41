#pragma once

namespace game {

class GoogleAdMobController;

// What a completed rewarded video grants. The video does not know what it was watched for, so every pending
// reward is granted, in a fixed order, and the reward-given message goes up. A reward whose owner is not in
// the current scene is dropped with a log line: it belongs to a scene the player has left, and granting it
// later (an "another chance" reversing a different chapter) would be wrong.
class RewardDispatch {
public:
    static void grantPending(GoogleAdMobController& controller);
};

} // namespace game
