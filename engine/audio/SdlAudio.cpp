#include "engine/audio/SdlAudio.h"

#include <SDL.h>

namespace engine {

namespace {

constexpr int kOutputRate = 48000;
constexpr int kCallbackFrames = 1024; // about 21 ms of latency

SDL_AudioDeviceID openDevice(void* owner, void (*fill)(void*, std::uint8_t*, int)) {
    SDL_AudioSpec want{};
    want.freq = kOutputRate;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = kCallbackFrames;
    want.callback = fill;
    want.userdata = owner;
    // No changes allowed: SDL converts our float stereo to whatever the device takes.
    return SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
}

} // namespace

SdlAudio::SdlAudio(std::uint32_t device, int outputRate)
    : device_(device), outputRate_(outputRate), mixer_(outputRate) {}

std::unique_ptr<SdlAudio> SdlAudio::open(std::string& error, bool& fellBack) {
    fellBack = false;
    // Audio starts on its own so that a failure here cannot take video down with it.
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = std::string("SDL audio did not start: ") + SDL_GetError();
        return nullptr;
    }
    std::unique_ptr<SdlAudio> audio(new SdlAudio(0, kOutputRate));
    SDL_AudioDeviceID device = openDevice(audio.get(), &SdlAudio::fill);
    if (device == 0) {
        // The default driver may start and still find no device; the dummy driver always opens.
        error = SDL_GetError();
        SDL_AudioQuit();
        if (SDL_AudioInit("dummy") == 0) device = openDevice(audio.get(), &SdlAudio::fill);
        if (device == 0) {
            error += std::string("; the dummy driver did not open either: ") + SDL_GetError();
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return nullptr;
        }
        fellBack = true;
    }
    audio->device_ = device;
    SDL_PauseAudioDevice(device, 0);
    return audio;
}

SdlAudio::~SdlAudio() {
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudio::push(Command command) {
    std::lock_guard lock(pendingMutex_);
    pending_.push_back(std::move(command));
}

void SdlAudio::start(const VoiceStart& voice) {
    push({Command::Kind::Start, voice.voice, voice.clip, voice.params});
}

void SdlAudio::update(VoiceId voice, const VoiceParams& params) {
    push({Command::Kind::Update, voice, {}, params});
}

void SdlAudio::stop(VoiceId voice, bool) {
    push({Command::Kind::Stop, voice, {}, {}});
}

void SdlAudio::takeCommands() {
    {
        // Never wait for the main thread: if it is queueing right now, its commands come with the next fill.
        std::unique_lock lock(pendingMutex_, std::try_to_lock);
        if (!lock.owns_lock()) return;
        taken_.swap(pending_);
    }
    for (Command& command : taken_) {
        switch (command.kind) {
        case Command::Kind::Start:
            mixer_.start(command.voice, std::move(command.clip), command.params);
            break;
        case Command::Kind::Update:
            mixer_.update(command.voice, command.params);
            break;
        case Command::Kind::Stop:
            mixer_.stop(command.voice);
            break;
        }
    }
    taken_.clear();
}

void SdlAudio::fill(void* self, std::uint8_t* stream, int bytes) {
    auto& audio = *static_cast<SdlAudio*>(self);
    audio.takeCommands();
    audio.mixer_.render({reinterpret_cast<float*>(stream), std::size_t(bytes) / sizeof(float)});
}

} // namespace engine
