/*
 * Keeps the list of sounding voices and tells a backend to start, update and stop them. Sources
 * call in through start(), stop() and refresh(); afterLateUpdate() then moves each voice's clock
 * and removes those that have ended or lost their source. The clock is kept here and not asked of
 * the backend, so voices end the same way with or without a device.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/SdlAudio.h"
#include "engine/audio/SilentAudio.h"
#include "engine/core/Log.h"
#include "engine/world/Engine.h"
#include "engine/scene/GameObject.h"

#include <algorithm>

namespace engine {

AudioSystem::AudioSystem(std::unique_ptr<AudioBackend> backend, const Time& time)
    : backend_(std::move(backend)), time_(time) {}

// The three volumes multiply: source 0.5, scale 0.5 and master 0.8 give 0.2. A one-shot does not
// loop even when its source does.
VoiceParams AudioSystem::paramsOf(const Voice& voice, const AudioSource& source) const {
    return {source.volume() * voice.volumeScale * masterVolume_, source.pitch(),
            !voice.oneShot && source.loop()};
}

VoiceId AudioSystem::start(AudioSource& source, const AudioClipRef& clip, float volumeScale, bool oneShot) {
    // Ids count upwards, so a stale id held by a source does not match a newer voice. A negative
    // scale becomes silence.
    Voice voice{nextVoice_++, source, clip, std::max(0.0f, volumeScale), oneShot};
    backend_->start({voice.id, &source.gameObject(), clip, paramsOf(voice, source), oneShot});
    voices_.push_back(std::move(voice));
    return voices_.back().id;
}

void AudioSystem::stop(VoiceId voice) {
    auto found = std::find_if(voices_.begin(), voices_.end(), [&](const Voice& v) { return v.id == voice; });
    // Voices that ended by themselves are already gone from the list, so callers may pass old ids.
    if (found == voices_.end()) return;
    backend_->stop(voice, false);
    voices_.erase(found);
}

void AudioSystem::stopAll(const AudioSource& source) {
    std::erase_if(voices_, [&](const Voice& voice) {
        if (voice.source.get() != &source) return false;
        backend_->stop(voice.id, false);
        return true;
    });
}

bool AudioSystem::isPlaying(VoiceId voice) const {
    return std::any_of(voices_.begin(), voices_.end(), [&](const Voice& v) { return v.id == voice; });
}

float AudioSystem::time(VoiceId voice) const {
    for (const Voice& v : voices_)
        if (v.id == voice) return float(v.time);
    return 0.0f;
}

void AudioSystem::refresh(const AudioSource& source) {
    for (const Voice& voice : voices_)
        if (voice.source.get() == &source) backend_->update(voice.id, paramsOf(voice, source));
}

void AudioSystem::setMasterVolume(float volume) {
    masterVolume_ = std::clamp(volume, 0.0f, 1.0f);
    for (const Voice& voice : voices_)
        if (const AudioSource* source = voice.source.get())
            backend_->update(voice.id, paramsOf(voice, *source));
}

// Returns false once the voice has played to its end.
bool AudioSystem::advance(Voice& voice, const AudioSource& source, float seconds) {
    // The current frame's delta covers time before the voice started, so counting begins with the
    // next frame.
    if (voice.startedThisFrame) {
        voice.startedThisFrame = false;
        return true;
    }
    const double length = voice.clip->length();
    // The mixer uses the same floor of 0.01 for pitch, so a zero or negative pitch still creeps
    // forward and the voice ends.
    voice.time += double(seconds) * std::max(0.01f, source.pitch());
    if (voice.time < length) return true;
    // The loop setting is read afresh, so switching it off lets the current pass finish. A zero
    // length is kept away from fmod, which would give NaN.
    if (paramsOf(voice, source).loop && length > 0.0) {
        // Keeps the overshoot: a 2 s clip at 2.3 s goes on from 0.3 s.
        voice.time = std::fmod(voice.time, length);
        return true;
    }
    return false;
}

void AudioSystem::afterLateUpdate(float) {
    // Unscaled time, because the game's time scale does not change how fast a sound plays.
    const float seconds = time_.unscaledDeltaTime();
    std::erase_if(voices_, [&](Voice& voice) {
        const AudioSource* source = voice.source.get();
        if (!source) {
            backend_->stop(voice.id, false);
            return true;
        }
        if (advance(voice, *source, seconds)) return false;
        // True tells the backend that the sound ran out, where the other stops cut it off.
        backend_->stop(voice.id, true);
        return true;
    });
}

namespace audio {

void install(Engine& engine, bool withDevice) {
    std::unique_ptr<AudioBackend> backend;
    if (withDevice) {
        std::string error;
        bool fellBack = false;
        backend = SdlAudio::open(error, fellBack);
        if (!backend)
            Log::warning("Audio: no sound device (" + error + "); the game plays silently");
        else if (fellBack)
            Log::warning("Audio: no sound device (" + error + "); mixing without output");
    }
    // The system needs a backend to call, so the silent one fills in when no device is wanted or
    // none opens.
    if (!backend) backend = std::make_unique<SilentAudio>();
    engine.addSystem(std::make_unique<AudioSystem>(std::move(backend), engine.time()));
}

} // namespace audio

} // namespace engine
