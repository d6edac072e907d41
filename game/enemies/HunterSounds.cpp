/*
 * Each frame, turns a hunter's state and its distance from the player into loop volumes, captions
 * and music. LateUpdate either silences everything or passes a loudness to follow, which sets the
 * loops through playLoop and leaves the music to fadeMusic. wasChasing_ carries the last state
 * over to the next frame, so the cry and the chase caption come only on the frame a chase begins.
 */
#include "enemies/HunterSounds.h"

#include "engine/reflect/ClassRegistry.h"
#include "engine/time/Time.h"
#include "interaction/Captions.h"

#include <algorithm>

namespace game {
namespace {

// A loop plays while it is heard and stops when it is not, so that a silent hunter costs no voice.
void playLoop(engine::AudioSource* source, float volume, float pitch = 1.0f) {
    if (!source) return;
    source->setVolume(volume);
    source->setPitch(pitch);
    if (volume <= 0.0f) {
        if (source->isPlaying()) source->stop();
    } else if (!source->isPlaying()) {
        source->play();
    }
}

// What a hard-of-hearing player reads while a roaming hunter is heard: the dog growls, the others walk.
const char* roamingCaption(const DogAttack& hunter) {
    return hunter.doggy ? "caption.dog_growl" : "caption.hunter_steps";
}

} // namespace

void HunterSounds::Start() {
    hunter_ = gameObject().getComponent<DogAttack>();
}

float HunterSounds::loudnessAt(float distance) const {
    // A hearing distance of zero or less means silence and keeps the division valid. With 18, a
    // player 9 away gives 1 - 9 / 18 = 0.5.
    if (hearingDistance <= 0.0f) return 0.0f;
    return std::clamp(1.0f - distance / hearingDistance, 0.0f, 1.0f);
}

// Runs after the hunt's Update, so it follows the state of this very frame.
void HunterSounds::LateUpdate() {
    DogAttack* hunter = hunter_.get();
    if (!hunter || !hunter->isActiveAndEnabled() || !hunter->player) {
        silence();
        return;
    }
    const float distance = glm::distance(transform().position(), hunter->player->position());
    follow(hunter->huntState(), loudnessAt(distance));
}

// Needs hunter_ to be set, which LateUpdate has checked before the call.
void HunterSounds::follow(DogAttack::HuntState state, float loudness) {
    const bool chasing = state == DogAttack::HuntState::Chasing;
    switch (state) {
    case DogAttack::HuntState::Roaming:
        playLoop(footsteps.get(), loudness * kRoamingStepsVolume);
        playLoop(growl.get(), loudness * kRoamingGrowlVolume);
        if (loudness > 0.0f) Captions::show(scenes(), roamingCaption(*hunter_));
        break;
    case DogAttack::HuntState::Chasing:
        playLoop(footsteps.get(), loudness, kChasingStepsPitch);
        playLoop(growl.get(), loudness);
        if (!wasChasing_ && growl && chaseCry) growl->playOneShot(chaseCry, 1.0f);
        if (!wasChasing_) Captions::show(scenes(), "caption.hunter_chase");
        break;
    case DogAttack::HuntState::Caught:
        playLoop(footsteps.get(), 0.0f);
        playLoop(growl.get(), 0.0f);
        break;
    }
    fadeMusic(chasing ? 1.0f : 0.0f);
    wasChasing_ = chasing;
}

// Cuts the music at once, unlike the fade in follow, and forgets the chase, so a hunter that comes
// back already chasing cries again.
void HunterSounds::silence() {
    playLoop(footsteps.get(), 0.0f);
    playLoop(growl.get(), 0.0f);
    playLoop(chaseMusic.get(), 0.0f);
    wasChasing_ = false;
}

void HunterSounds::fadeMusic(float target) {
    engine::AudioSource* music = chaseMusic.get();
    if (!music) return;
    const float step = kMusicFadePerSecond * time().deltaTime();
    // A stopped source counts as volume 0, whatever it was last set to, so restarted music rises
    // from silence. A frame of 0.02 seconds moves the volume by 0.02; min and max keep it from
    // passing the target, and at 0 playLoop stops the source.
    const float now = music->isPlaying() ? music->volume() : 0.0f;
    playLoop(music, now < target ? std::min(target, now + step) : std::max(target, now - step));
}

static const engine::ClassTable<HunterSounds> hunterSoundsTable("HunterSounds", [](auto& t) {
    t.field("footsteps", &HunterSounds::footsteps);
    t.field("growl", &HunterSounds::growl);
    t.field("chaseMusic", &HunterSounds::chaseMusic);
    t.field("chaseCry", &HunterSounds::chaseCry);
    t.field("hearingDistance", &HunterSounds::hearingDistance);
});

} // namespace game
