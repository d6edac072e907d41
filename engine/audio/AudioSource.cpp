/*
 * Lets a game object play sounds by passing its settings and requests to the AudioSystem.
 * onEnabled() looks the system up; until then, or in a world without one, play requests do
 * nothing. voice_ is the id of the one main voice, 0 for none, while one-shots are started without
 * keeping their ids.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/world/Engine.h"
#include "engine/reflect/ClassRegistry.h"
#include "engine/scene/GameObject.h"

#include <algorithm>

namespace engine {

namespace {

const ClassTable<AudioSource> audioSourceTable("AudioSource", [](auto& t) {
    t.property("enabled", &Component::enabled, &Component::setEnabled);
    t.property("clip", &AudioSource::clip, &AudioSource::setClip);
    t.property("volume", &AudioSource::volume, &AudioSource::setVolume);
    t.property("loop", &AudioSource::loop, &AudioSource::setLoop);
    t.property("playOnAwake", &AudioSource::playOnAwake, &AudioSource::setPlayOnAwake);
    t.property("pitch", &AudioSource::pitch, &AudioSource::setPitch);
    t.property("spatialBlend", &AudioSource::spatialBlend, &AudioSource::setSpatialBlend);
    t.method("Play", &AudioSource::play);
    t.method("Stop", &AudioSource::stop);
});

} // namespace

void AudioSource::setVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    // Reaches voices already sounding; without a system the value just waits for the next start.
    if (system_) system_->refresh(*this);
}

void AudioSource::setLoop(bool loop) {
    loop_ = loop;
    if (system_) system_->refresh(*this);
}

void AudioSource::setPitch(float pitch) {
    pitch_ = pitch;
    if (system_) system_->refresh(*this);
}

void AudioSource::play() {
    if (!system_ || !clip_) return;
    if (!isActiveAndEnabled()) {
        Log::debug("AudioSource on " + gameObject().path() + ": not played, the source is switched off");
        return;
    }
    // Playing again restarts the sound, so a source has at most one main voice. An id that has
    // already ended is ignored.
    system_->stop(voice_);
    voice_ = system_->start(*this, clip_, 1.0f, false);
}

void AudioSource::stop() {
    if (!system_) return;
    system_->stop(voice_);
    voice_ = 0;
}

void AudioSource::playOneShot(const AudioClipRef& clip, float volumeScale) {
    if (!system_ || !clip || !isActiveAndEnabled()) return;
    // The id is dropped, so one-shots may overlap and stop() does not reach them; disabling the
    // source does.
    system_->start(*this, clip, volumeScale, true);
}

bool AudioSource::isPlaying() const {
    // voice_ keeps its id after a clip runs out, so the system has to be asked.
    return system_ && voice_ != 0 && system_->isPlaying(voice_);
}

float AudioSource::time() const {
    return system_ && voice_ != 0 ? system_->time(voice_) : 0.0f;
}

void AudioSource::onEnabled() {
    system_ = world().system<AudioSystem>();
    // Needs system_ set first, or play() would return at once.
    if (playOnAwake_) play();
}

void AudioSource::onDisabled() {
    if (!system_) return;
    system_->stopAll(*this);
    voice_ = 0;
}

} // namespace engine
