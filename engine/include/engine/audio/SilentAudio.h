#pragma once

#include "engine/audio/AudioBackend.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class AudioEventKind { Play, Stop, End };

struct AudioEvent {
    AudioEventKind kind;
    VoiceId voice;
    std::string source;
    std::string clip;
    float volume;
    bool loop;
    bool oneShot;
};

// Plays nothing and records everything: what started (by which object, which clip, how loud, one-shot or
// not), what was stopped and what ran to its end. Headless runs and tests use it.
class SilentAudio final : public AudioBackend {
public:
    void start(const VoiceStart& voice) override;
    void update(VoiceId voice, const VoiceParams& params) override;
    void stop(VoiceId voice, bool ranToEnd) override;

    const std::vector<AudioEvent>& events() const { return events_; }
    // Starts of that clip, by sources and as one-shots.
    int countPlays(std::string_view clip) const;
    int countOneShots(std::string_view clip) const;
    // The voices sounding now, as started, with their current volume and loop flag.
    const std::vector<AudioEvent>& playing() const { return playing_; }
    bool isPlaying(std::string_view clip) const;
    void clear();

private:
    std::vector<AudioEvent> events_;
    std::vector<AudioEvent> playing_;
};

} // namespace engine
