#pragma once

#include "engine/audio/AudioBackend.h"
#include "engine/world/EngineSystem.h"
#include "engine/scene/Handle.h"

#include <memory>
#include <vector>

namespace engine {

class AudioSource;
class Engine;
class Time;

// Keeps the voices the audio sources play: starts and stops them on the back-end, follows the sources'
// volume, pitch and loop flag once per frame, and ends voices whose clip has run out (by real time, so
// isPlaying turns false when a sound would have finished).
class AudioSystem final : public EngineSystem {
public:
    // Sound keeps real time, so the system reads the engine's unscaled frame time.
    AudioSystem(std::unique_ptr<AudioBackend> backend, const Time& time);

    AudioBackend& backend() const { return *backend_; }
    template <class T> T* backendAs() const { return dynamic_cast<T*>(backend_.get()); }

    // Scales every voice: 0 mutes the game.
    void setMasterVolume(float volume);
    float masterVolume() const { return masterVolume_; }

    VoiceId start(AudioSource& source, const AudioClipRef& clip, float volumeScale, bool oneShot);
    void stop(VoiceId voice);
    void stopAll(const AudioSource& source);
    bool isPlaying(VoiceId voice) const;
    float time(VoiceId voice) const;
    // The source changed its volume, pitch or loop flag.
    void refresh(const AudioSource& source);

    void afterLateUpdate(float deltaTime) override;

private:
    struct Voice {
        VoiceId id;
        Handle<AudioSource> source;
        AudioClipRef clip;
        float volumeScale;
        bool oneShot;
        double time = 0.0;
        bool startedThisFrame = true;
    };

    VoiceParams paramsOf(const Voice& voice, const AudioSource& source) const;
    // Advances the voice by real time; false once a clip it does not loop has run out.
    bool advance(Voice& voice, const AudioSource& source, float seconds);

    std::unique_ptr<AudioBackend> backend_;
    const Time& time_;
    std::vector<Voice> voices_;
    VoiceId nextVoice_ = 1;
    float masterVolume_ = 1.0f;
};

namespace audio {
// Adds the audio system: with `withDevice` on the sound device (falling back as SdlAudio does, and to
// silence if no device opens, said once in the log), else on the silent recorder.
void install(Engine& engine, bool withDevice);
} // namespace audio

} // namespace engine
