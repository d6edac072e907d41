#pragma once

#include "engine/audio/AudioBackend.h"
#include "engine/audio/VoiceMixer.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace engine {

// The sound device through SDL's audio: the main thread queues voice commands, the device's callback thread
// takes them (without ever waiting for the main thread) and mixes.
class SdlAudio final : public AudioBackend {
public:
    // Opens the default output; if there is none, SDL's "dummy" driver (which consumes the mix in real time).
    // Null with `error` if neither opens. `fellBack` tells which one it was.
    static std::unique_ptr<SdlAudio> open(std::string& error, bool& fellBack);
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    void start(const VoiceStart& voice) override;
    void update(VoiceId voice, const VoiceParams& params) override;
    void stop(VoiceId voice, bool ranToEnd) override;

    int outputRate() const { return outputRate_; }

private:
    struct Command {
        enum class Kind { Start, Update, Stop } kind;
        VoiceId voice;
        AudioClipRef clip;
        VoiceParams params;
    };

    SdlAudio(std::uint32_t device, int outputRate);
    static void fill(void* self, std::uint8_t* stream, int bytes);
    void push(Command command);
    void takeCommands();

    std::uint32_t device_;
    int outputRate_;
    std::mutex pendingMutex_;
    std::vector<Command> pending_; // guarded by pendingMutex_
    std::vector<Command> taken_;   // callback thread only
    VoiceMixer mixer_;             // callback thread only, once the device runs
};

} // namespace engine
