#pragma once

#include "enemies/DogAttack.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Handle.h"

namespace game {

// The sounds of a hunter, following what its `DogAttack` did this frame and how far the player is: a
// player hears footsteps and a growl well before the hunter comes into the torch light, a cry and the chase
// music when it sets off, and nothing of it once it is switched off or has caught them. The mix is not
// positional, so distance is heard as loudness.
class HunterSounds : public engine::Behaviour {
public:
    static constexpr float kDefaultHearingDistance = 18.0f;
    static constexpr float kRoamingStepsVolume = 0.6f;
    static constexpr float kRoamingGrowlVolume = 0.5f;
    static constexpr float kChasingStepsPitch = 1.6f;
    // The chase music comes in and goes out over about a second.
    static constexpr float kMusicFadePerSecond = 1.0f;

    // Looping sources on the hunter: its steps, its growl (or groan), and the chase music.
    engine::Handle<engine::AudioSource> footsteps;
    engine::Handle<engine::AudioSource> growl;
    engine::Handle<engine::AudioSource> chaseMusic;
    // Played once on the growl's source as a chase starts (a bark, a groan).
    engine::AudioClipRef chaseCry;
    // Beyond this distance from the player the hunter is silent.
    float hearingDistance = kDefaultHearingDistance;

    void Start() override;
    void LateUpdate() override;

    // How loud the hunter's own sounds are for a player this far away: 1 beside it, 0 at the hearing
    // distance and beyond.
    float loudnessAt(float distance) const;

private:
    void silence();
    void follow(DogAttack::HuntState state, float loudness);
    void fadeMusic(float target);

    engine::Handle<DogAttack> hunter_;
    bool wasChasing_ = false;
};

} // namespace game
