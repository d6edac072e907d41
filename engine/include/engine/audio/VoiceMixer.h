#pragma once

#include "engine/audio/AudioBackend.h"

#include <cstddef>
#include <span>
#include <vector>

namespace engine {

// Mixes voices into interleaved stereo float samples at the output rate: every voice at its volume,
// resampled (linearly) from its clip's rate times its pitch, mono clips on both channels, loops wrapping,
// ended voices dropped, the sum clipped to -1..1. No device and no thread: the sound device's callback
// owns one, and tests drive it directly.
class VoiceMixer {
public:
    explicit VoiceMixer(int outputRate) : outputRate_(outputRate) {}

    void start(VoiceId voice, AudioClipRef clip, const VoiceParams& params);
    void update(VoiceId voice, const VoiceParams& params);
    void stop(VoiceId voice);

    // Overwrites `out` (two samples per frame) with the next frames of the mix.
    void render(std::span<float> out);
    std::size_t voiceCount() const { return voices_.size(); }
    bool isPlaying(VoiceId voice) const;

private:
    struct Voice {
        VoiceId id;
        AudioClipRef clip;
        VoiceParams params;
        double position = 0.0; // in clip frames
    };

    // Adds the voice into `out`; false once it has run past the end of a clip it does not loop.
    bool mixInto(Voice& voice, std::span<float> out) const;

    int outputRate_;
    std::vector<Voice> voices_;
};

} // namespace engine
