/*
 * Plays clips on a small scene, a door with a hinge below it, and reads the hinge's pose after a
 * given time. Most clips slide the hinge along x from 0 to 10, so its position tells how far the
 * clip has got. The first group adds clips in code and covers playing, fading, stopping and
 * wrapping; the second reads them from JSON through the class registry and checks the error texts.
 * Tolerances allow for time moving in whole frames of a sixtieth of a second.
 */
#include "engine/anim/Animation.h"

#include "engine/anim/AnimationSystem.h"
#include "engine/core/Log.h"
#include "engine/reflect/ClassRegistry.h"
#include "engine/time/Time.h"
#include "support/EngineFixture.h"
#include "support/NoRefs.h"

#include <gtest/gtest.h>

using testing_support::NoRefs;

namespace {

using engine::AnimatedProperty;
using engine::Animation;
using engine::AnimationClip;
using engine::Json;
using engine::WrapMode;

// A clip moving the "Hinge" child along x from `from` to `to` over `length` seconds.
AnimationClip slide(const char* name, float from, float to, float length = 1.0f,
                    WrapMode wrap = WrapMode::Once) {
    AnimationClip clip{name, length, wrap, {}};
    auto& track = clip.addTrack("Hinge", AnimatedProperty::LocalPosition);
    // The keys differ in x alone, so hingeX describes the whole pose.
    AnimationClip::addKey(track, 0.0f, {from, 0, 0});
    AnimationClip::addKey(track, length, {to, 0, 0});
    return clip;
}

class AnimationTest : public testing_support::EngineFixture {
protected:
    // The animation system is installed before the player is added. The player sits on the door,
    // and tracks find their target by path from there, so "Hinge" means the child.
    AnimationTest() {
        engine::anim::install(*engine_);
        door_ = &make("Door");
        hinge_ = &make("Hinge", &door_->transform());
        player_ = &door_->addComponent<Animation>();
    }

    float hingeX() const { return hinge_->transform().localPosition().x; }

    engine::GameObject* door_;
    engine::GameObject* hinge_;
    Animation* player_;
};

TEST_F(AnimationTest, ClipPlayedForwardsMovesItsTargetOverItsLengthAndHoldsTheLastPose) {
    player_->addClip(slide("Open", 0.0f, 10.0f));
    ASSERT_TRUE(player_->play("Open"));
    stepSeconds(0.5f);
    // One frame moves the hinge by 10/60, about 0.17, so the tolerance leaves room for a frame
    // more or less.
    EXPECT_NEAR(hingeX(), 5.0f, 0.2f);
    EXPECT_TRUE(player_->isPlaying("Open"));
    // This brings the total to 1.1 seconds, past the clip's end. From then on the value is exact,
    // because it is the last key and no longer a blend.
    stepSeconds(0.6f);
    EXPECT_FLOAT_EQ(hingeX(), 10.0f);
    EXPECT_FALSE(player_->isPlaying("Open"));
    EXPECT_FALSE(player_->isPlaying());
    stepSeconds(0.5f);
    EXPECT_FLOAT_EQ(hingeX(), 10.0f);
}

TEST_F(AnimationTest, RotationKeysInEulerDegreesTurnTheTarget) {
    AnimationClip clip{"Open", 1.0f, WrapMode::Once, {}};
    auto& track = clip.addTrack("Hinge", AnimatedProperty::LocalRotation);
    AnimationClip::addKey(track, 0.0f, {0, 0, 0});
    AnimationClip::addKey(track, 1.0f, {0, 90, 0});
    player_->addClip(clip);
    player_->play("Open");
    stepSeconds(0.5f);
    // Halfway between 0 and 90 degrees; the tolerance of 1.5 is what one frame turns.
    EXPECT_NEAR(hinge_->transform().localEulerAngles().y, 45.0f, 1.5f);
    stepSeconds(1.0f);
    EXPECT_NEAR(hinge_->transform().localEulerAngles().y, 90.0f, 0.01f);
}

TEST_F(AnimationTest, CrossFadeBlendsThePosesThenEndsOnTheNewClip) {
    player_->addClip(slide("Idle", 0.0f, 0.0f, 1.0f, WrapMode::Loop));
    player_->addClip(slide("Walk", 10.0f, 10.0f, 1.0f, WrapMode::Loop));
    player_->play("Idle");
    step();
    ASSERT_TRUE(player_->crossFade("Walk", 0.5f));
    stepSeconds(0.25f);
    // Half of the 0.5 second fade has passed, so each clip has about half the weight: 0.5 * 0 +
    // 0.5 * 10 = 5. Both clips hold one position throughout, so any movement comes from the fade.
    EXPECT_NEAR(hingeX(), 5.0f, 0.5f);
    EXPECT_TRUE(player_->isPlaying("Idle"));
    EXPECT_NEAR(player_->state("Walk")->weight() + player_->state("Idle")->weight(), 1.0f, 1e-4f);
    // Now 0.55 seconds into the fade, so it is over: the old clip has been stopped and the new one
    // has the full weight.
    stepSeconds(0.3f);
    EXPECT_FLOAT_EQ(hingeX(), 10.0f);
    EXPECT_FALSE(player_->isPlaying("Idle"));
    EXPECT_TRUE(player_->isPlaying("Walk"));
    EXPECT_FLOAT_EQ(player_->state("Walk")->weight(), 1.0f);
}

TEST_F(AnimationTest, CrossFadeWithoutStopAllLeavesTheOtherClipsPlaying) {
    player_->addClip(slide("Idle", 0.0f, 0.0f, 1.0f, WrapMode::Loop));
    player_->addClip(slide("Wave", 10.0f, 10.0f, 1.0f, WrapMode::Loop));
    player_->play("Idle");
    // With false the old clip isn't stopped and keeps its weight. After the fade both count the
    // same, so the hinge rests at (0 + 10) / 2.
    player_->crossFade("Wave", 0.2f, false);
    stepSeconds(0.5f);
    EXPECT_TRUE(player_->isPlaying("Idle"));
    EXPECT_NEAR(hingeX(), 5.0f, 1e-3f); // equal weights
}

TEST_F(AnimationTest, NegativeSpeedFromASetTimePlaysBackToTheStart) {
    player_->addClip(slide("Shutter", 0.0f, 10.0f, 0.6f));
    auto* state = player_->state("Shutter");
    state->setSpeed(-1.0f);
    // Setting a time before play makes the clip start there instead of at its end, which is 0.6.
    state->setTime(0.583f);
    player_->play("Shutter");
    step();
    EXPECT_NEAR(hingeX(), (0.583f - 1.0f / 60.0f) / 0.6f * 10.0f, 1e-3f);
    // About 0.266 seconds of the clip remain after this, so it is still running at x near 4.4. The
    // next 0.4 seconds carry it past the start, where it ends on the first key.
    stepSeconds(0.3f);
    EXPECT_TRUE(player_->isPlaying("Shutter"));
    EXPECT_GT(hingeX(), 0.0f);
    stepSeconds(0.4f);
    EXPECT_FLOAT_EQ(hingeX(), 0.0f);
    EXPECT_FALSE(player_->isPlaying("Shutter"));
}

TEST_F(AnimationTest, NegativeSpeedWithoutASetTimeStartsFromTheEnd) {
    player_->addClip(slide("Torch", 0.0f, 10.0f, 1.0f));
    player_->state("Torch")->setSpeed(-2.0f);
    player_->play("Torch");
    // At speed -2 a quarter of a second goes back 0.5, from the end at 1.0 to 0.5, which is x = 5.
    stepSeconds(0.25f);
    EXPECT_NEAR(hingeX(), 5.0f, 0.4f);
}

TEST_F(AnimationTest, StopLeavesThePoseRewindsAndFreezes) {
    player_->addClip(slide("Open", 0.0f, 10.0f));
    player_->play("Open");
    stepSeconds(0.5f);
    const float stoppedAt = hingeX();
    player_->stop("Open");
    EXPECT_FALSE(player_->isPlaying());
    // The clip's time goes back to 0 while the hinge stays where it was. The two disagree until
    // the next play, which starts from 0 and moves the hinge back.
    EXPECT_FLOAT_EQ(player_->state("Open")->time(), 0.0f);
    stepSeconds(0.5f);
    EXPECT_FLOAT_EQ(hingeX(), stoppedAt);
    player_->play("Open"); // starts over
    step();
    EXPECT_LT(hingeX(), 1.0f);
    player_->stop();
    EXPECT_FALSE(player_->isPlaying("Open"));
}

TEST_F(AnimationTest, LoopWrapsAroundAndKeepsPlaying) {
    player_->addClip(slide("Spin", 0.0f, 10.0f, 1.0f, WrapMode::Loop));
    player_->play("Spin");
    // A time of 1.25 in a clip of length 1 wraps to 0.25, which is x = 2.5.
    stepSeconds(1.25f);
    EXPECT_NEAR(hingeX(), 2.5f, 0.2f);
    EXPECT_TRUE(player_->isPlaying("Spin"));
}

TEST_F(AnimationTest, LoopPlayedBackwardsWrapsFromTheStartToTheEnd) {
    player_->addClip(slide("Roll", 0.0f, 10.0f, 1.0f, WrapMode::Loop));
    player_->state("Roll")->setSpeed(-1.0f);
    player_->state("Roll")->setTime(0.0f);
    player_->play("Roll");
    // Going back 0.25 from 0 wraps to 0.75, which is x = 7.5.
    stepSeconds(0.25f);
    EXPECT_NEAR(hingeX(), 7.5f, 0.2f);
}

TEST_F(AnimationTest, ClampHoldsTheLastPoseAndStillPlays) {
    player_->addClip(slide("Hold", 0.0f, 10.0f, 0.5f, WrapMode::Clamp));
    player_->play("Hold");
    stepSeconds(1.0f);
    EXPECT_FLOAT_EQ(hingeX(), 10.0f);
    // This is the difference from Once: the pose is held in the same way, but the clip counts as
    // playing until it is stopped.
    EXPECT_TRUE(player_->isPlaying("Hold"));
}

TEST_F(AnimationTest, NothingMovesWhileTheTimeScaleIsZero) {
    player_->addClip(slide("Open", 0.0f, 10.0f));
    player_->play("Open");
    stepSeconds(0.25f);
    const float before = hingeX();
    // Frames still run at scale 0, but the clip gets no time from them. It isn't stopped, so it
    // goes on from the same place when the scale returns to 1.
    engine_->time().setTimeScale(0.0f);
    stepSeconds(0.5f);
    EXPECT_FLOAT_EQ(hingeX(), before);
    engine_->time().setTimeScale(1.0f);
    stepSeconds(0.25f);
    EXPECT_GT(hingeX(), before);
}

TEST_F(AnimationTest, ActiveTrackStepsAtItsKeys) {
    AnimationClip clip{"Blink", 1.0f, WrapMode::Once, {}};
    auto& track = clip.addTrack("Hinge", AnimatedProperty::Active);
    // The first component carries the flag, 1 for active and 0 for inactive, and the others are
    // unused. Values hold until the next key: at 0.3 the hinge is on, at 0.7 it is off, and after
    // 0.9 it is on again.
    AnimationClip::addKey(track, 0.0f, {1, 0, 0});
    AnimationClip::addKey(track, 0.5f, {0, 0, 0});
    AnimationClip::addKey(track, 0.9f, {1, 0, 0});
    player_->addClip(clip);
    player_->play("Blink");
    stepSeconds(0.3f);
    EXPECT_TRUE(hinge_->activeSelf());
    stepSeconds(0.4f);
    // The player is on the door, so switching the hinge off doesn't stop the clip that has to
    // switch it on again.
    EXPECT_FALSE(hinge_->activeSelf());
    stepSeconds(0.5f);
    EXPECT_TRUE(hinge_->activeSelf());
}

TEST_F(AnimationTest, UnknownClipIsRefusedAndTheConsoleEntryPointSaysSo) {
    player_->addClip(slide("Open", 0.0f, 10.0f));
    EXPECT_FALSE(player_->play("Shut"));
    EXPECT_FALSE(player_->crossFade("Shut"));
    EXPECT_EQ(player_->state("Shut"), nullptr);
    // Emptied first, so the message found below comes from the console call and not from the
    // refused calls above.
    engine::Log::clear();
    const auto* info = engine::ClassRegistry::instance().find("Animation");
    ASSERT_NE(info, nullptr);
    // Calls by name through the registry give the caller no false to look at, so the refusal is
    // written to the log instead.
    info->findMethod("Play")->call(*player_, Json("Shut"));
    EXPECT_TRUE(engine::Log::contains("no clip named \"Shut\""));
    info->findMethod("Play")->call(*player_, Json("Open"));
    EXPECT_TRUE(player_->isPlaying("Open"));
    info->findMethod("Stop")->call(*player_, Json());
    EXPECT_FALSE(player_->isPlaying());
}

TEST_F(AnimationTest, DisabledPlayerStandsStill) {
    player_->addClip(slide("Open", 0.0f, 10.0f));
    player_->play("Open");
    stepSeconds(0.25f);
    const float before = hingeX();
    player_->setEnabled(false);
    stepSeconds(0.25f);
    EXPECT_FLOAT_EQ(hingeX(), before);
}

// A list folded while its panel is hidden must stay folded when the panel shows: a clip asked for while the
// player is off does not wait to run then.
TEST_F(AnimationTest, AnOffPlayerStartsNothingAndForgetsTheTimeSetForTheClip) {
    player_->addClip(slide("Shutter", 0.0f, 10.0f));
    engine::AnimationState* shutter = player_->state("Shutter");
    // A player can be off in two ways, through its object or by itself, and both must refuse in
    // the same way.
    for (const bool deactivate : {true, false}) {
        if (deactivate)
            door_->setActive(false);
        else
            player_->setEnabled(false);
        shutter->setSpeed(-1.0f);
        // Set up as for closing, backwards from the end. The refused play must drop this time: if
        // it stayed, the later forward play would begin at 1.0 and be over at once with x at 10.
        shutter->setTime(1.0f);
        EXPECT_FALSE(player_->play("Shutter"));
        EXPECT_FALSE(player_->crossFade("Shutter", 0.2f));
        door_->setActive(true);
        player_->setEnabled(true);
        stepSeconds(0.25f);
        EXPECT_FALSE(player_->isPlaying());
        EXPECT_FLOAT_EQ(hingeX(), 0.0f) << "the closed pose is left as it stands";

        shutter->setSpeed(1.0f);
        ASSERT_TRUE(player_->play("Shutter"));
        stepSeconds(0.5f);
        EXPECT_NEAR(hingeX(), 5.0f, 0.2f) << "opening later runs from the start";
        player_->stop();
        // Stopping leaves the pose, so the hinge is put back by hand; the second pass checks that
        // x is still 0.
        hinge_->transform().setLocalPosition({0, 0, 0});
    }
}

class AnimationDataTest : public AnimationTest {
protected:
    // Reads one field into the player through the registry, the way data sets it. On false, error
    // holds the reason.
    bool readField(const char* field, const Json& value, std::string& error) {
        const auto* info = engine::ClassRegistry::instance().find("Animation");
        return info->findField(field)->read(*player_, value, refs_, error);
    }
    NoRefs refs_;
};

TEST_F(AnimationDataTest, ClipsDeclaredInDataPlay) {
    std::string error;
    // An empty path aims at the player's own object, here the door. The scale keys are given with
    // time 1 before time 0 on purpose, to show that reading sorts them.
    ASSERT_TRUE(readField("clips", Json::parse(R"([{"name":"Open","length":1.0,"wrap":"once","tracks":[
        {"path":"Hinge","property":"localRotation","keys":[[0,[0,0,0]],[1,[0,90,0]]]},
        {"path":"","property":"localScale","keys":[[1,[2,2,2]],[0,[1,1,1]]]}]}])"),
                          error))
        << error;
    ASSERT_TRUE(readField("clip", "Open", error));
    ASSERT_TRUE(readField("playAutomatically", false, error));
    ASSERT_NE(player_->state("Open"), nullptr);
    EXPECT_EQ(player_->state("Open")->wrapMode(), WrapMode::Once);
    // Without a name, play takes the clip named by the "clip" field; automatic play is off, so
    // nothing starts it earlier.
    ASSERT_TRUE(player_->play());
    stepSeconds(2.0f);
    EXPECT_NEAR(hinge_->transform().localEulerAngles().y, 90.0f, 0.01f);
    EXPECT_FLOAT_EQ(door_->transform().localScale().x, 2.0f);

    const auto* info = engine::ClassRegistry::instance().find("Animation");
    Json written = info->findField("clips")->write(*player_);
    EXPECT_EQ(written[0]["tracks"][1]["keys"][0][0], 0.0f); // keys kept in time order
    EXPECT_EQ(written[0]["wrap"], "once");
}

TEST_F(AnimationDataTest, LengthDefaultsToTheLastKeyAndANameAloneIsAClip) {
    AnimationClip clip;
    std::string error;
    ASSERT_TRUE(engine::FieldCodec<AnimationClip>::read(
        clip,
        Json::parse(R"({"name":"Fall","tracks":[{"property":"active","keys":[[0,true],[2.5,false]]}]})"),
        refs_, error));
    // No length is given, so the clip ends at its last key, 2.5.
    EXPECT_FLOAT_EQ(clip.length, 2.5f);
    // Reads into the same clip again: a bare name replaces the earlier contents, so the track of
    // "Fall" must be gone.
    ASSERT_TRUE(engine::FieldCodec<AnimationClip>::read(clip, Json("walk"), refs_, error));
    EXPECT_EQ(clip.name, "walk");
    EXPECT_TRUE(clip.tracks.empty());
}

TEST_F(AnimationDataTest, BrokenClipDataNamesTheClipAndTheTrack) {
    struct Case {
        const char* json;
        const char* fragment;
    };
    // Each fragment shows how far the message leads: the clip by name, then the track and key by
    // index from 0. A clip without a name is given by its place in the list.
    const Case cases[] = {
        {R"([{"name":"Open","tracks":[{"property":"colour","keys":[]}]}])",
         "clip \"Open\": track 0: \"property\""},
        {R"([{"name":"Open","tracks":[{"property":"localPosition","keys":[[0,[1,2]]]}]}])",
         "clip \"Open\": track 0: key 0: expected an array of 3 numbers"},
        {R"([{"name":"Open","wrap":"pingpong"}])", "clip \"Open\": \"wrap\""},
        {R"([{"name":"Open","length":-1}])", "clip \"Open\": \"length\""},
        {R"([{"length":1}])", "element 0: expected a clip name"},
        {R"([{"name":"Open","tracks":[{"property":"active","keys":[[0,"yes"]]}]}])",
         "key 0: expected true or false"},
        // Times past what a float holds, or negative, are refused rather than cast.
        {R"([{"name":"Open","tracks":[{"property":"localPosition","keys":[[1e39,[0,0,0]]]}]}])",
         "track 0: key 0: expected a number from 0 to 86400"},
        {R"([{"name":"Open","tracks":[{"property":"localPosition","keys":[[-1,[0,0,0]]]}]}])",
         "track 0: key 0: expected a number from 0 to 86400"},
        {R"([{"name":"Open","length":1e300}])", "clip \"Open\": \"length\": expected a number from 0 to 86400"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(readField("clips", Json::parse(c.json), error)) << c.json;
        EXPECT_NE(error.find(c.fragment), std::string::npos) << c.json << " -> " << error;
    }
}

TEST_F(AnimationDataTest, PlaysTheDefaultClipWhenEnabled) {
    // Switched off first, so that the clip and the default name are in place when enabling
    // triggers the automatic play. It starts within setEnabled, with no frame in between.
    player_->setEnabled(false);
    player_->addClip(slide("Idle", 0.0f, 10.0f));
    player_->setDefaultClip("Idle");
    player_->setEnabled(true);
    EXPECT_TRUE(player_->isPlaying("Idle"));
}

} // namespace
