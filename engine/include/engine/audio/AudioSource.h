#pragma once

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace engine {

class AudioSystem;

// A sound player on an object. Switching a source on (enabling it on an active object) starts its clip when
// it plays on awake; switching it off stops everything it plays, one-shots included. Sound runs in real
// time: pausing the game's time does not pause it.
class AudioSource final : public Component {
public:
    AudioSource() = default;

    const AudioClipRef& clip() const { return clip_; }
    void setClip(AudioClipRef clip) { clip_ = std::move(clip); }
    float volume() const { return volume_; }
    void setVolume(float volume); // clamped to 0..1; a playing source follows at once
    bool loop() const { return loop_; }
    void setLoop(bool loop);
    bool playOnAwake() const { return playOnAwake_; }
    void setPlayOnAwake(bool play) { playOnAwake_ = play; }
    float pitch() const { return pitch_; }
    void setPitch(float pitch);
    // Kept for scene data; the mix is not positional.
    float spatialBlend() const { return spatialBlend_; }
    void setSpatialBlend(float blend) { spatialBlend_ = blend; }

    // Starts the source's clip from its beginning, replacing what the clip was playing (one-shots go on).
    // Does nothing on a source that is switched off or has no clip.
    void play();
    void stop();
    // Plays `clip` once at volume() * volumeScale over whatever the source plays.
    void playOneShot(const AudioClipRef& clip, float volumeScale = 1.0f);
    // The source's own clip, not its one-shots.
    bool isPlaying() const;
    // Seconds into the source's own clip (0 when it is not playing).
    float time() const;

protected:
    void onEnabled() override;
    void onDisabled() override;

private:
    friend class AudioSystem;
    VoiceParams params(float volumeScale) const;

    AudioClipRef clip_;
    float volume_ = 1.0f;
    bool loop_ = false;
    bool playOnAwake_ = true;
    float pitch_ = 1.0f;
    float spatialBlend_ = 0.0f;
    AudioSystem* system_ = nullptr;
    VoiceId voice_ = 0;
};

} // namespace engine
