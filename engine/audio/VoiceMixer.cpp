/*
 * Mixes voices into interleaved stereo floats at the output rate. render() silences the buffer,
 * lets mixInto() add each voice, drops the voices that report their end, and clamps the sum. A
 * voice's position is a fractional frame of its clip, so pitch and rate conversion are both just
 * the size of its step.
 */
#include "engine/audio/VoiceMixer.h"

#include <algorithm>
#include <cmath>

namespace engine {

void VoiceMixer::start(VoiceId voice, AudioClipRef clip, const VoiceParams& params) {
    // An empty clip would make the wrap-around below divide by zero frames.
    if (!clip || clip->frames() == 0) return;
    voices_.push_back({voice, std::move(clip), params, 0.0});
}

void VoiceMixer::update(VoiceId voice, const VoiceParams& params) {
    for (auto& v : voices_)
        if (v.id == voice) v.params = params;
}

void VoiceMixer::stop(VoiceId voice) {
    std::erase_if(voices_, [&](const Voice& v) { return v.id == voice; });
}

bool VoiceMixer::isPlaying(VoiceId voice) const {
    return std::any_of(voices_.begin(), voices_.end(), [&](const Voice& v) { return v.id == voice; });
}

bool VoiceMixer::mixInto(Voice& voice, std::span<float> out) const {
    const AudioClip& clip = *voice.clip;
    const std::vector<float>& samples = clip.samples();
    const std::size_t frames = clip.frames();
    const int channels = clip.channels();
    // A 24000 Hz clip at 48000 Hz output and pitch 1 steps 0.5 frames, so every second output
    // frame falls between two clip frames.
    const double step = double(clip.sampleRate()) / outputRate_ * std::max(0.01f, voice.params.pitch);
    const float volume = voice.params.volume;
    const bool loop = voice.params.loop;

    // The sample of channel `c` at frame `f`, silent past the end of a clip that does not loop.
    auto at = [&](std::size_t f, int c) {
        if (f >= frames) {
            if (!loop) return 0.0f;
            // Blends the last frame of a loop into its first, which avoids a click at the seam.
            f %= frames;
        }
        return samples[f * std::size_t(channels) + std::size_t(c)];
    };

    for (std::size_t frame = 0; frame * 2 < out.size(); ++frame) {
        if (voice.position >= double(frames)) {
            if (!loop) return false;
            // fmod rather than one subtraction, as a step may be longer than a very short clip.
            voice.position = std::fmod(voice.position, double(frames));
        }
        const auto whole = std::size_t(voice.position);
        const float fraction = float(voice.position - double(whole));
        for (int side = 0; side < 2; ++side) {
            const int c = channels == 2 ? side : 0;
            // Linear blend: position 2.25 lies a quarter of the way from frame 2 to frame 3.
            const float sample = at(whole, c) + (at(whole + 1, c) - at(whole, c)) * fraction;
            out[frame * 2 + std::size_t(side)] += sample * volume;
        }
        voice.position += step;
    }
    return loop || voice.position < double(frames);
}

void VoiceMixer::render(std::span<float> out) {
    std::fill(out.begin(), out.end(), 0.0f);
    std::erase_if(voices_, [&](Voice& voice) { return !mixInto(voice, out); });
    // Only after all voices are added, since loud ones may cancel out.
    for (float& sample : out)
        sample = std::clamp(sample, -1.0f, 1.0f);
}

} // namespace engine
