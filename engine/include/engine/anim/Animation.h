#pragma once

#include "engine/anim/AnimationState.h"
#include "engine/scene/Component.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AnimationSystem;

// The animation player: named clips whose keyframes move, turn, scale and show or hide the objects below
// this one. Clips advance with game time after Update (so they stand still while the game is paused) and
// are mixed by weight while a cross-fade runs. A clip with wrap "once" holds its last pose after it ends and
// then no longer counts as playing; so a door opened by its "Open" clip stays open.
class Animation final : public Component {
public:
    static constexpr float kDefaultFadeLength = 0.3f;

    Animation();
    ~Animation() override;

    std::vector<AnimationClip> clips() const;
    // Replaces every clip; playback of all of them stops.
    void setClips(std::vector<AnimationClip> clips);
    // Adds a clip, replacing (and stopping) one of the same name.
    void addClip(AnimationClip clip);
    // The clip played automatically when the player is enabled, and by play() without a name.
    const std::string& defaultClip() const { return defaultClip_; }
    void setDefaultClip(std::string name) { defaultClip_ = std::move(name); }
    bool playAutomatically() const { return playAutomatically_; }
    void setPlayAutomatically(bool play) { playAutomatically_ = play; }

    // Starts the clip at full weight and stops every other one. A clip that is already playing goes on from
    // its time. False if there is no clip of that name, or if the player is off (disabled or on an inactive
    // object): an off player starts nothing, and the clip asked for is left stopped and rewound (a time set
    // for it is dropped), the other clips as they were.
    bool play(std::string_view name);
    bool play() { return play(defaultClip_); }
    // Starts the clip (if it is not playing) and raises its weight to 1 over `fadeLength` seconds; with
    // `stopAll` every other clip fades to 0 over the same time and then stops, otherwise the others keep
    // their weights and the poses are mixed. False, as for play(), if there is no clip of that name or the
    // player is off.
    bool crossFade(std::string_view name, float fadeLength = kDefaultFadeLength, bool stopAll = true);
    // Stopping rewinds the clip's time and leaves the objects in the pose they have.
    void stop(std::string_view name);
    void stop();
    bool isPlaying(std::string_view name) const;
    bool isPlaying() const;

    AnimationState* state(std::string_view name);
    const AnimationState* state(std::string_view name) const;
    const std::vector<std::unique_ptr<AnimationState>>& states() const { return states_; }

    // Entry point of the console and of button bindings: play() with a log line naming a missing clip.
    void playOrWarn(const std::string& name);
    void stopAll() { stop(); }

    // One frame of playback: time, wrap, fades, then the mixed pose applied to the targets.
    void advance(float deltaTime);

protected:
    void onEnabled() override;
    void onDisabled() override;

private:
    struct Blend;

    void stopState(AnimationState& state);
    AnimationState* startable(std::string_view name);
    void startState(AnimationState& state);
    void advanceTime(AnimationState& state, float deltaTime, std::vector<AnimationState*>& ended);
    void accumulate(AnimationState& state, std::vector<Blend>& blends);
    Transform* target(AnimationState& state, std::size_t track);
    Transform* findTarget(AnimationState& state, std::size_t track);
    Transform* findBelow(std::string_view path) const;

    std::vector<std::unique_ptr<AnimationState>> states_;
    std::string defaultClip_;
    bool playAutomatically_ = true;
    AnimationSystem* system_ = nullptr;
    // Scratch lists of one frame's playback, kept so that a steady frame allocates nothing.
    std::vector<AnimationState*> ended_;
    std::vector<Blend> blends_;
};

} // namespace engine
