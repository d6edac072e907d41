#pragma once

#include "engine/reflect/FieldCodec.h"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// A sound in memory: interleaved samples in -1..1, mono or stereo, at its own sample rate. Clips are shared
// and never change once made, so the mixer thread can read them while the game plays them.
class AudioClip {
public:
    AudioClip(std::string name, int sampleRate, int channels, std::vector<float> samples);

    const std::string& name() const { return name_; }
    int sampleRate() const { return sampleRate_; }
    int channels() const { return channels_; }
    const std::vector<float>& samples() const { return samples_; }
    std::size_t frames() const { return samples_.size() / std::size_t(channels_); }
    float length() const { return float(double(frames()) / sampleRate_); }

private:
    std::string name_;
    int sampleRate_;
    int channels_;
    std::vector<float> samples_;
};

using AudioClipRef = std::shared_ptr<const AudioClip>;

// Scene data names a clip by its name in the sound library: "clip": "door_open". An unknown name is an
// error naming the clip.
template <> struct FieldCodec<AudioClipRef> {
    static constexpr const char* kind = "audio clip";
    static bool read(AudioClipRef& out, const Json& v, RefResolver& resolver, std::string& error);
    static Json write(const AudioClipRef& clip);
};

} // namespace engine
