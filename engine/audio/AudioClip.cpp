/*
 * Holds decoded sound samples and stores references to them in JSON by clip name, with null for no
 * clip. The constructor forces the format into a range that playback can divide by and index with.
 */
#include "engine/audio/AudioClip.h"

#include "engine/audio/AudioLibrary.h"

namespace engine {

// A channel count other than 2 becomes mono, and a rate of zero or less becomes 1.
AudioClip::AudioClip(std::string name, int sampleRate, int channels, std::vector<float> samples)
    : name_(std::move(name)), sampleRate_(sampleRate > 0 ? sampleRate : 1), channels_(channels == 2 ? 2 : 1),
      samples_(std::move(samples)) {
    samples_.resize(frames() * std::size_t(channels_)); // a stray half frame is dropped
}

bool FieldCodec<AudioClipRef>::read(AudioClipRef& out, const Json& v, RefResolver&, std::string& error) {
    if (v.is_null()) {
        out = nullptr;
        return true;
    }
    if (!v.is_string()) {
        error = "expected the name of a sound";
        return false;
    }
    AudioClipRef clip = AudioLibrary::find(v.get<std::string>(), error);
    // On failure `out` keeps its old clip, and find() has already filled in the error.
    if (!clip) return false;
    out = std::move(clip);
    return true;
}

Json FieldCodec<AudioClipRef>::write(const AudioClipRef& clip) {
    if (!clip) return nullptr;
    return clip->name();
}

} // namespace engine
