#include "engine/anim/Animation.h"

#include "engine/anim/AnimationSystem.h"
#include "engine/core/Log.h"
#include "engine/reflect/ClassRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/world/Engine.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

const ClassTable<Animation> animationTable("Animation", [](auto& t) {
    t.property("enabled", &Component::enabled, &Component::setEnabled);
    t.property("clips", &Animation::clips, &Animation::setClips);
    t.property("clip", &Animation::defaultClip, &Animation::setDefaultClip);
    t.property("playAutomatically", &Animation::playAutomatically, &Animation::setPlayAutomatically);
    t.method("Play", &Animation::playOrWarn);
    t.method("Stop", &Animation::stopAll);
});

} // namespace

// The mixed value of one property of one target, summed over the clips that animate it.
struct Animation::Blend {
    Transform* target;
    AnimatedProperty property;
    float totalWeight = 0.0f;
    glm::vec3 vector{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    float activeWeight = -1.0f; // the flag follows the heaviest clip
    bool active = false;

    // The first clip's value is taken as it is: mixing it into nothing at full share would only cost an
    // interpolation (for rotations, a few trigonometric calls) per track and frame.
    void add(const AnimationTrack& track, TrackSampler& sampler, float time, float weight) {
        const bool first = totalWeight == 0.0f;
        totalWeight += weight;
        const float share = weight / totalWeight;
        switch (property) {
        case AnimatedProperty::LocalPosition:
        case AnimatedProperty::LocalScale:
            vector = first ? sampler.sampleVector(track, time)
                           : glm::mix(vector, sampler.sampleVector(track, time), share);
            break;
        case AnimatedProperty::LocalRotation:
            rotation = first ? sampler.sampleRotation(track, time)
                             : glm::slerp(rotation, sampler.sampleRotation(track, time), share);
            break;
        case AnimatedProperty::Active:
            if (weight > activeWeight) {
                activeWeight = weight;
                active = sampler.sampleActive(track, time);
            }
            break;
        }
    }

    void apply() const {
        switch (property) {
        case AnimatedProperty::LocalPosition:
            target->setLocalPosition(vector);
            break;
        case AnimatedProperty::LocalRotation:
            target->setLocalRotation(rotation);
            break;
        case AnimatedProperty::LocalScale:
            target->setLocalScale(vector);
            break;
        case AnimatedProperty::Active:
            if (target->gameObject().activeSelf() != active) target->gameObject().setActive(active);
            break;
        }
    }
};

Animation::Animation() = default;
Animation::~Animation() = default;

AnimationState::AnimationState(AnimationClip clip) : clip_(std::move(clip)) {
    targets_.reserve(clip_.tracks.size());
    for (const AnimationTrack& track : clip_.tracks)
        targets_.emplace_back(track);
}

float AnimationState::sampleTime() const {
    const float length = clip_.length;
    if (length <= 0.0f) return 0.0f;
    if (clip_.wrap == WrapMode::Loop) {
        // fmod is exact: the time less the whole turns it holds. Less last frame's count of turns is the same
        // value, and exact in double too (the product needs fewer than 53 bits, the difference fits a
        // float), at a fraction of fmod's cost.
        const double rest = double(time_) - turns_ * double(length);
        if (time_ >= 0.0f && rest >= 0.0 && rest < double(length)) return float(rest);
        const float wrapped = std::fmod(time_, length);
        const double turns = std::round((double(time_) - double(wrapped)) / double(length));
        turns_ = turns < 0x1p29 ? turns : -1.0; // past 2^29 turns the product may round: -1 never matches
        return wrapped < 0.0f ? wrapped + length : wrapped;
    }
    return std::clamp(time_, 0.0f, length);
}

std::vector<AnimationClip> Animation::clips() const {
    std::vector<AnimationClip> clips;
    for (const auto& state : states_)
        clips.push_back(state->clip());
    return clips;
}

void Animation::setClips(std::vector<AnimationClip> clips) {
    states_.clear();
    for (auto& clip : clips)
        addClip(std::move(clip));
}

void Animation::addClip(AnimationClip clip) {
    auto replacement = std::make_unique<AnimationState>(std::move(clip));
    for (auto& state : states_) {
        if (state->name() == replacement->name()) {
            state = std::move(replacement);
            return;
        }
    }
    states_.push_back(std::move(replacement));
}

AnimationState* Animation::state(std::string_view name) {
    for (auto& state : states_)
        if (state->name() == name) return state.get();
    return nullptr;
}

const AnimationState* Animation::state(std::string_view name) const {
    return const_cast<Animation*>(this)->state(name);
}

void Animation::startState(AnimationState& state) {
    if (!state.enabled_ && !state.timeSet_) state.time_ = state.startTime();
    state.enabled_ = true;
    state.timeSet_ = false;
}

void Animation::stopState(AnimationState& state) {
    state.enabled_ = false;
    state.weight_ = 0.0f;
    state.time_ = 0.0f;
    state.timeSet_ = false;
    state.fade_ = {};
}

// A clip asked for while the player is off would otherwise wait and run from where it was set when the
// player is shown (a list closed while its panel is hidden would show open and fold up on the first visit):
// it is left stopped and rewound instead.
AnimationState* Animation::startable(std::string_view name) {
    AnimationState* chosen = state(name);
    if (!chosen || isActiveAndEnabled()) return chosen;
    stopState(*chosen);
    return nullptr;
}

bool Animation::play(std::string_view name) {
    AnimationState* chosen = startable(name);
    if (!chosen) return false;
    for (auto& other : states_)
        if (other.get() != chosen) stopState(*other);
    startState(*chosen);
    chosen->weight_ = 1.0f;
    chosen->fade_ = {};
    return true;
}

bool Animation::crossFade(std::string_view name, float fadeLength, bool stopAll) {
    AnimationState* chosen = startable(name);
    if (!chosen) return false;
    if (fadeLength <= 0.0f) {
        if (stopAll) return play(name);
        startState(*chosen);
        chosen->weight_ = 1.0f;
        return true;
    }
    if (!chosen->enabled_) chosen->weight_ = 0.0f;
    startState(*chosen);
    const float rate = 1.0f / fadeLength;
    chosen->fade_ = {1.0f, rate, false};
    if (stopAll) {
        for (auto& other : states_)
            if (other.get() != chosen && other->enabled_) other->fade_ = {0.0f, rate, true};
    }
    return true;
}

void Animation::stop(std::string_view name) {
    if (AnimationState* found = state(name)) stopState(*found);
}

void Animation::stop() {
    for (auto& state : states_)
        stopState(*state);
}

bool Animation::isPlaying(std::string_view name) const {
    const AnimationState* found = state(name);
    return found && found->enabled_;
}

bool Animation::isPlaying() const {
    return std::any_of(states_.begin(), states_.end(), [](const auto& state) { return state->enabled_; });
}

void Animation::playOrWarn(const std::string& name) {
    if (play(name)) return;
    Log::warning("Animation on " + gameObject().path() +
                 (state(name) ? ": \"" + name + "\" not played, the player is off"
                              : ": no clip named \"" + name + "\""));
}

void Animation::advanceTime(AnimationState& state, float deltaTime, std::vector<AnimationState*>& ended) {
    state.time_ += state.speed_ * deltaTime;
    if (state.fade_.rate > 0.0f) {
        const float step = state.fade_.rate * deltaTime;
        const float target = state.fade_.target;
        state.weight_ = state.weight_ < target ? std::min(target, state.weight_ + step)
                                               : std::max(target, state.weight_ - step);
        if (state.weight_ == target) {
            if (state.fade_.stopAtZero && target == 0.0f) ended.push_back(&state);
            state.fade_ = {};
        }
    }
    if (state.clip_.wrap == WrapMode::Once) {
        const bool pastEnd = state.speed_ >= 0.0f ? state.time_ >= state.clip_.length : state.time_ <= 0.0f;
        if (pastEnd) ended.push_back(&state);
    }
}

Transform* Animation::findBelow(std::string_view path) const {
    Transform* at = &transform();
    while (at && !path.empty()) {
        const auto slash = path.find('/');
        at = at->find(path.substr(0, slash));
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return at;
}

// The known target is read every frame for every track; finding it again (and warning once when it is
// missing) is kept out of the way.
inline Transform* Animation::target(AnimationState& state, std::size_t track) {
    if (Transform* known = state.targets_[track].transform.get()) return known;
    return findTarget(state, track);
}

Transform* Animation::findTarget(AnimationState& state, std::size_t track) {
    auto& slot = state.targets_[track];
    const std::string& path = state.clip_.tracks[track].path;
    slot.transform = findBelow(path);
    if (!slot.transform && !slot.reportedMissing) {
        slot.reportedMissing = true;
        Log::warning("Animation on " + gameObject().path() + ": clip \"" + state.name() + "\" animates \"" +
                     path + "\", which is not an object below it");
    }
    return slot.transform.get();
}

void Animation::accumulate(AnimationState& state, std::vector<Blend>& blends) {
    const float time = state.sampleTime();
    for (std::size_t i = 0; i < state.clip_.tracks.size(); ++i) {
        const AnimationTrack& track = state.clip_.tracks[i];
        Transform* to = track.keys.empty() ? nullptr : target(state, i);
        if (!to) continue;
        auto blend = std::find_if(blends.begin(), blends.end(), [&](const Blend& b) {
            return b.target == to && b.property == track.property;
        });
        if (blend == blends.end()) blend = blends.insert(blends.end(), Blend{to, track.property});
        blend->add(track, state.targets_[i].sampler, time, state.weight_);
    }
}

void Animation::advance(float deltaTime) {
    ended_.clear();
    blends_.clear();
    for (auto& state : states_) {
        if (!state->enabled_) continue;
        advanceTime(*state, deltaTime, ended_);
        if (state->weight_ > 0.0f) accumulate(*state, blends_);
    }
    // Ended clips are stopped only after their last pose is taken, so "once" clips hold it.
    for (AnimationState* state : ended_)
        stopState(*state);
    for (const Blend& blend : blends_)
        blend.apply();
}

void Animation::onEnabled() {
    system_ = world().system<AnimationSystem>();
    if (system_) system_->add(*this);
    if (playAutomatically_ && !defaultClip_.empty() && !isPlaying()) play();
}

void Animation::onDisabled() {
    if (system_) system_->remove(*this);
}

} // namespace engine
