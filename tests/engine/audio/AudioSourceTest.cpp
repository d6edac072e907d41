/*
 * Drives AudioSource components through the engine and checks what reaches the audio backend. The
 * fixture installs audio with the SilentAudio backend, which records events and keeps a list of
 * playing voices without needing a device. Tests change a source, step the engine so that clips
 * run on, and then compare the source's own state with the backend's record. The clips come from
 * memory through AudioLibrary, which is static and must be emptied after each test.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioLibrary.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SilentAudio.h"
#include "engine/reflect/ClassRegistry.h"
#include "engine/time/Time.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

namespace {

using engine::AudioClip;
using engine::AudioClipRef;
using engine::AudioEventKind;
using engine::AudioLibrary;
using engine::AudioSource;

// Makes a mono clip of constant level with seconds * rate samples: 0.5 s at the default rate gives
// 500.
AudioClipRef tone(const char* name, float seconds, int rate = 1000) {
    return std::make_shared<const AudioClip>(name, rate, 1,
                                             std::vector<float>(std::size_t(seconds * rate), 0.25f));
}

class AudioSourceTest : public testing_support::EngineFixture {
protected:
    // Audio has to be installed before the system can be looked up, and the system before its
    // backend. Both pointers are borrowed from the engine.
    AudioSourceTest() {
        engine::audio::install(*engine_, false);
        system_ = engine_->system<engine::AudioSystem>();
        silent_ = system_->backendAs<engine::SilentAudio>();
        AudioLibrary::add(tone("door_open", 0.5f));
        AudioLibrary::add(tone("drone", 1.0f));
    }
    ~AudioSourceTest() override { AudioLibrary::clear(); }

    // A source with a clip, switched off, as scene data would leave it before the scene starts.
    AudioSource& source(const char* clipName, bool playOnAwake = true) {
        auto& object = make("Speaker");
        auto& source = object.addComponent<AudioSource>();
        // Switched off before the clip and the flag are set, so that a test's own setEnabled(true)
        // is the moment at which play-on-awake takes effect.
        source.setEnabled(false);
        std::string error;
        source.setClip(AudioLibrary::find(clipName, error));
        source.setPlayOnAwake(playOnAwake);
        return source;
    }

    engine::AudioSystem* system_;
    engine::SilentAudio* silent_;
};

TEST_F(AudioSourceTest, SwitchingOnPlaysTheClipOnceToItsEnd) {
    auto& speaker = source("door_open");
    EXPECT_EQ(silent_->countPlays("door_open"), 0);
    speaker.setEnabled(true);
    EXPECT_TRUE(speaker.isPlaying());
    ASSERT_EQ(silent_->countPlays("door_open"), 1);
    const auto& started = silent_->events().back();
    EXPECT_EQ(started.source, "/Speaker");
    EXPECT_FALSE(started.oneShot);
    // The clip lasts 0.5 s: after 0.25 s it is halfway, and the further 0.3 s below carries it
    // past its end, where the backend records End rather than Stop.
    stepSeconds(0.25f);
    EXPECT_TRUE(speaker.isPlaying());
    EXPECT_NEAR(speaker.time(), 0.25f, 0.02f);
    stepSeconds(0.3f);
    EXPECT_FALSE(speaker.isPlaying());
    EXPECT_EQ(silent_->events().back().kind, AudioEventKind::End);
    EXPECT_FALSE(silent_->isPlaying("door_open"));
}

TEST_F(AudioSourceTest, SwitchingOffStopsEverythingTheSourcePlays) {
    auto& speaker = source("drone");
    speaker.setEnabled(true);
    std::string error;
    speaker.playOneShot(AudioLibrary::find("door_open", error));
    // The source's own clip and the one-shot are separate voices, and switching the source off has
    // to stop both.
    EXPECT_EQ(silent_->playing().size(), 2u);
    speaker.setEnabled(false);
    EXPECT_FALSE(speaker.isPlaying());
    EXPECT_TRUE(silent_->playing().empty());
    EXPECT_EQ(silent_->events().back().kind, AudioEventKind::Stop);

    speaker.setEnabled(true);
    // Here the component stays enabled and only its object is deactivated, which must silence it
    // just the same.
    speaker.gameObject().setActive(false);
    EXPECT_TRUE(silent_->playing().empty());
}

TEST_F(AudioSourceTest, WithoutPlayOnAwakeSwitchingOnIsSilentUntilPlay) {
    auto& speaker = source("drone", false);
    speaker.setEnabled(true);
    EXPECT_FALSE(speaker.isPlaying());
    EXPECT_EQ(silent_->countPlays("drone"), 0);
    speaker.play();
    EXPECT_TRUE(speaker.isPlaying());
    speaker.play(); // starts over: one voice, two starts
    EXPECT_EQ(silent_->countPlays("drone"), 2);
    EXPECT_EQ(silent_->playing().size(), 1u);
    speaker.stop();
    EXPECT_FALSE(speaker.isPlaying());
}

TEST_F(AudioSourceTest, OneShotIsRecordedAtItsScaledVolumeOverTheSourcesOwnClip) {
    auto& speaker = source("drone");
    speaker.setVolume(0.5f);
    speaker.setEnabled(true);
    std::string error;
    speaker.playOneShot(AudioLibrary::find("door_open", error), 0.8f);
    speaker.playOneShot(AudioLibrary::find("door_open", error), 1.0f);
    ASSERT_EQ(silent_->countOneShots("door_open"), 2);
    EXPECT_EQ(silent_->countOneShots("drone"), 0);
    // Event 0 is the drone started by switching on, so event 1 is the first one-shot. Its volume
    // is the source's 0.5 times the scale 0.8, which is 0.4.
    const auto& first = silent_->events()[1];
    EXPECT_TRUE(first.oneShot);
    EXPECT_FLOAT_EQ(first.volume, 0.4f);
    EXPECT_TRUE(speaker.isPlaying());
    stepSeconds(0.6f);
    EXPECT_FALSE(silent_->isPlaying("door_open"));
    EXPECT_TRUE(speaker.isPlaying()); // the drone has 0.4 s left
}

TEST_F(AudioSourceTest, SwitchedOffSourcePlaysNothing) {
    auto& speaker = source("drone");
    // Neither call may leave any event behind: a switched-off source ignores the request instead
    // of starting a voice and stopping it again.
    speaker.play();
    std::string error;
    speaker.playOneShot(AudioLibrary::find("door_open", error));
    EXPECT_TRUE(silent_->events().empty());
}

TEST_F(AudioSourceTest, LoopKeepsPlayingInRealTimeEvenWhenTheGameIsPaused) {
    auto& speaker = source("drone");
    speaker.setLoop(true);
    speaker.setEnabled(true);
    // A time scale of zero halts game time, so the position can only advance if audio runs on
    // unscaled time.
    engine_->time().setTimeScale(0.0f);
    // 3.5 s of a clip lasting 1 s is three full rounds and a half, so the position should be near
    // 0.5 s.
    stepSeconds(3.5f);
    EXPECT_TRUE(speaker.isPlaying());
    EXPECT_NEAR(speaker.time(), 0.5f, 0.05f);
    // Clearing the flag must reach the voice already playing. From 0.5 s, the 0.6 s below passes
    // the end of the clip, and this time it stops there.
    speaker.setLoop(false);
    EXPECT_FALSE(silent_->playing().front().loop);
    stepSeconds(0.6f);
    EXPECT_FALSE(speaker.isPlaying());
}

TEST_F(AudioSourceTest, VolumeAndMasterVolumeReachAPlayingVoice) {
    auto& speaker = source("drone");
    speaker.setEnabled(true);
    speaker.setVolume(0.5f);
    EXPECT_FLOAT_EQ(silent_->playing().front().volume, 0.5f);
    // The master volume multiplies the source's own: 0.5 times 0 is 0, with no restart of the
    // voice.
    system_->setMasterVolume(0.0f);
    EXPECT_FLOAT_EQ(silent_->playing().front().volume, 0.0f);
    // Volumes above 1 are limited to 1 when set.
    speaker.setVolume(3.0f);
    EXPECT_FLOAT_EQ(speaker.volume(), 1.0f);
}

TEST_F(AudioSourceTest, DestroyedSourceStopsItsVoices) {
    auto& speaker = source("drone");
    speaker.setEnabled(true);
    engine_->scenes().destroy(speaker.gameObject());
    // The voices are checked after a step, so the test does not require them to stop inside
    // destroy itself.
    step();
    EXPECT_TRUE(silent_->playing().empty());
}

TEST_F(AudioSourceTest, ConsoleMethodsPlayAndStop) {
    auto& speaker = source("drone", false);
    speaker.setEnabled(true);
    const auto* info = engine::ClassRegistry::instance().find("AudioSource");
    ASSERT_NE(info, nullptr);
    // Calls the methods by their registered names with a null JSON argument, as neither needs a
    // parameter.
    info->findMethod("Play")->call(speaker, engine::Json());
    EXPECT_TRUE(speaker.isPlaying());
    info->findMethod("Stop")->call(speaker, engine::Json());
    EXPECT_FALSE(speaker.isPlaying());
}

} // namespace
