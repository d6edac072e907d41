/*
 * Feeds small clips to a VoiceMixer and compares the interleaved stereo output with sums worked
 * out by hand. Output rates of 100 and 200 keep the frames countable, and each render call
 * continues where the last one left its voices. The mixer is used directly, without a device,
 * except in the last test, which opens SdlAudio and sends it commands.
 */
#include "engine/audio/VoiceMixer.h"

#include "engine/audio/SdlAudio.h"

#include <cstdlib>
#include <gtest/gtest.h>

namespace {

using engine::AudioClip;
using engine::VoiceMixer;
using engine::VoiceParams;

auto clip(int rate, int channels, std::vector<float> samples) {
    return std::make_shared<const AudioClip>("test", rate, channels, std::move(samples));
}

TEST(VoiceMixerTest, MonoVoiceReachesBothChannelsAtItsVolumeAndEnds) {
    VoiceMixer mixer(100);
    mixer.start(1, clip(100, 1, {0.2f, 0.4f, 0.6f}), {0.5f, 1.0f, false});
    // Ten floats are five stereo frames for a clip of three. The 9.0 filling shows that render
    // overwrites the buffer, including the silent frames after the end.
    std::vector<float> out(10, 9.0f);
    mixer.render(out);
    const std::vector<float> expected{0.1f, 0.1f, 0.2f, 0.2f, 0.3f, 0.3f, 0.0f, 0.0f, 0.0f, 0.0f};
    for (std::size_t i = 0; i < out.size(); ++i)
        EXPECT_NEAR(out[i], expected[i], 1e-6f) << i;
    EXPECT_EQ(mixer.voiceCount(), 0u);
}

TEST(VoiceMixerTest, VoicesAddUpAndTheSumIsClipped) {
    VoiceMixer mixer(100);
    // Left adds up to 0.5 + 0.25 + 0.5 = 1.25 and right to -0.5 - 0.75 + 0.5 = -0.75. Without
    // voice 3 they are 0.75 and -1.25, so each limit is reached once. The voices loop because the
    // first render already uses up both frames of the stereo clips.
    mixer.start(1, clip(100, 2, {0.5f, -0.5f, 0.5f, -0.5f}), {1.0f, 1.0f, true});
    mixer.start(2, clip(100, 2, {0.25f, -0.75f, 0.25f, -0.75f}), {1.0f, 1.0f, true});
    mixer.start(3, clip(100, 1, {0.5f}), {1.0f, 1.0f, true});
    std::vector<float> out(4);
    mixer.render(out);
    EXPECT_FLOAT_EQ(out[0], 1.0f); // 1.25 clipped
    EXPECT_FLOAT_EQ(out[1], -0.75f);
    mixer.stop(3);
    mixer.render(out);
    EXPECT_FLOAT_EQ(out[0], 0.75f);
    EXPECT_FLOAT_EQ(out[1], -1.0f); // -1.25 clipped
}

TEST(VoiceMixerTest, LoopWrapsAroundItsClip) {
    VoiceMixer mixer(100);
    mixer.start(7, clip(100, 1, {0.1f, 0.2f}), {1.0f, 1.0f, true});
    std::vector<float> out(10);
    mixer.render(out);
    const float expected[] = {0.1f, 0.2f, 0.1f, 0.2f, 0.1f};
    for (std::size_t frame = 0; frame < 5; ++frame)
        EXPECT_NEAR(out[frame * 2], expected[frame], 1e-6f) << frame;
    EXPECT_TRUE(mixer.isPlaying(7));
    // Five frames of a two-frame clip leave the voice in mid-clip. With looping off, the next
    // render runs past the end and drops it.
    mixer.update(7, {1.0f, 1.0f, false});
    mixer.render(out);
    EXPECT_FALSE(mixer.isPlaying(7));
}

TEST(VoiceMixerTest, ResamplesLinearlyToTheOutputRateAndPitch) {
    VoiceMixer mixer(200);
    // At twice the clip's rate each output frame advances half a sample, so every second value is
    // a midpoint: 0.2 lies between 0.0 and 0.4. The last is halfway from 0.8 to silence, 0.4.
    mixer.start(1, clip(100, 1, {0.0f, 0.4f, 0.8f}), {1.0f, 1.0f, false});
    std::vector<float> out(12);
    mixer.render(out);
    const float halfSteps[] = {0.0f, 0.2f, 0.4f,
                               0.6f, 0.8f, 0.4f}; // the last fades into the silence after the end
    for (std::size_t frame = 0; frame < 6; ++frame)
        EXPECT_NEAR(out[frame * 2], halfSteps[frame], 1e-6f) << frame;

    VoiceMixer fast(100);
    // Pitch 2 at equal rates steps two samples per frame, so the second frame is sample 2, 0.8.
    fast.start(1, clip(100, 1, {0.0f, 0.4f, 0.8f, 0.2f}), {1.0f, 2.0f, false});
    std::vector<float> two(4);
    fast.render(two);
    EXPECT_NEAR(two[0], 0.0f, 1e-6f);
    EXPECT_NEAR(two[2], 0.8f, 1e-6f);
}

TEST(VoiceMixerTest, EmptyClipMakesNoVoice) {
    VoiceMixer mixer(100);
    mixer.start(1, clip(100, 1, {}), {});
    mixer.start(2, nullptr, {});
    EXPECT_EQ(mixer.voiceCount(), 0u);
}

// The device path end to end on SDL's dummy driver, which consumes the mix on its own thread.
TEST(SdlAudioTest, OpensOnTheDummyDriverAndTakesCommands) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::string error;
    bool fellBack = true;
    // SDL reads the driver variable when audio is opened, so it must be set by now and can be
    // unset straight afterwards.
    auto audio = engine::SdlAudio::open(error, fellBack);
    ::unsetenv("SDL_AUDIODRIVER");
    ASSERT_TRUE(audio) << error;
    EXPECT_FALSE(fellBack);
    auto beep = clip(22050, 1, std::vector<float>(22050, 0.1f));
    audio->start({1, nullptr, beep, {1.0f, 1.0f, true}, false});
    audio->update(1, {0.5f, 1.0f, true});
    audio->stop(1, false);
    // Destroys the audio object within the test, so closing the device is exercised too.
    audio.reset();
}

} // namespace
