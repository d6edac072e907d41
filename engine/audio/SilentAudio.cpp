/*
 * Takes the place of a sound device by recording what would have been heard. events_ is the log of
 * plays, stops and ends, and playing_ holds the voices not yet stopped. It keeps no time itself: a
 * voice counts as playing until stop() is called for it. The log grows until clear().
 */
#include "engine/audio/SilentAudio.h"

#include "engine/scene/GameObject.h"

#include <algorithm>

namespace engine {

void SilentAudio::start(const VoiceStart& voice) {
    AudioEvent event{AudioEventKind::Play,
                     voice.voice,
                     voice.source ? voice.source->path() : "",
                     voice.clip ? voice.clip->name() : "",
                     voice.params.volume,
                     voice.params.loop,
                     voice.oneShot};
    // The log gets a copy before the move below empties the event.
    events_.push_back(event);
    playing_.push_back(std::move(event));
}

// Changes only the playing entry: the logged Play keeps its starting values, and the later Stop or
// End carries the latest ones.
void SilentAudio::update(VoiceId voice, const VoiceParams& params) {
    for (auto& event : playing_) {
        if (event.voice != voice) continue;
        event.volume = params.volume;
        event.loop = params.loop;
    }
}

void SilentAudio::stop(VoiceId voice, bool ranToEnd) {
    auto found =
        std::find_if(playing_.begin(), playing_.end(), [&](const AudioEvent& e) { return e.voice == voice; });
    // A voice that is not playing leaves no event.
    if (found == playing_.end()) return;
    AudioEvent event = std::move(*found); // leaves the playing list at once
    event.kind = ranToEnd ? AudioEventKind::End : AudioEventKind::Stop;
    events_.push_back(std::move(event));
    playing_.erase(found);
}

// Counts one-shots too, and plays that have since ended.
int SilentAudio::countPlays(std::string_view clip) const {
    return int(std::count_if(events_.begin(), events_.end(), [&](const AudioEvent& e) {
        return e.kind == AudioEventKind::Play && e.clip == clip;
    }));
}

int SilentAudio::countOneShots(std::string_view clip) const {
    return int(std::count_if(events_.begin(), events_.end(), [&](const AudioEvent& e) {
        return e.kind == AudioEventKind::Play && e.oneShot && e.clip == clip;
    }));
}

bool SilentAudio::isPlaying(std::string_view clip) const {
    return std::any_of(playing_.begin(), playing_.end(), [&](const AudioEvent& e) { return e.clip == clip; });
}

// Voices still sounding are forgotten as well, so stopping one later records nothing.
void SilentAudio::clear() {
    events_.clear();
    playing_.clear();
}

} // namespace engine
