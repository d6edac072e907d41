#pragma once

#include "engine/audio/AudioClip.h"

#include <cstdint>

namespace engine {

using VoiceId = std::uint64_t;

// How a voice sounds now. `volume` already includes the source's volume, the one-shot's scale and the
// master volume.
struct VoiceParams {
    float volume = 1.0f;
    float pitch = 1.0f;
    bool loop = false;
};

class GameObject;

struct VoiceStart {
    VoiceId voice = 0;
    // The playing object, for a back-end that keeps a record; a sound device has no use for its path, so
    // nothing is made of it unless asked for.
    const GameObject* source = nullptr;
    AudioClipRef clip;
    VoiceParams params;
    bool oneShot = false;
};

// Where the audio system's voices go: the sound device, or a recorder for headless runs. Called on the
// main thread only.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    virtual void start(const VoiceStart& voice) = 0;
    virtual void update(VoiceId voice, const VoiceParams& params) = 0;
    // `ranToEnd`: the voice finished its clip rather than being stopped.
    virtual void stop(VoiceId voice, bool ranToEnd) = 0;
};

} // namespace engine
