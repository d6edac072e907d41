// A hunter is heard before it is seen: its steps and growl grow louder as the player comes nearer, and a
// chase brings faster steps and the chase music.
#include "enemies/HunterSounds.h"

#include "enemies/support/HuntSceneFixture.h"
#include "engine/audio/AudioSource.h"

namespace {

using game::DogAttack;

// The hunter's sounds are separate sources on children of the dog, looked up by child name: Steps,
// Growl and ChaseMusic.
class HunterSoundsTest : public game_testing::HuntSceneFixture {
protected:
    engine::AudioSource& source(const char* name) {
        return object(std::string("/Dog/") + name).get<engine::AudioSource>();
    }
};

TEST_F(HunterSoundsTest, LoudnessFallsWithDistanceToSilenceAtTheHearingDistance) {
    startChapter(1);
    auto& sounds = object("/Dog").get<game::HunterSounds>();
    // The four values fit a straight line, 1 - distance / 18, held at zero: 9 m gives 0.5, and 40
    // m gives 0 where the bare line would give about -1.2.
    EXPECT_FLOAT_EQ(sounds.loudnessAt(0.0f), 1.0f);
    EXPECT_FLOAT_EQ(sounds.loudnessAt(9.0f), 0.5f);
    EXPECT_FLOAT_EQ(sounds.loudnessAt(18.0f), 0.0f);
    EXPECT_FLOAT_EQ(sounds.loudnessAt(40.0f), 0.0f);
}

TEST_F(HunterSoundsTest, ARoamingHunterIsSilentFarAwayAndHeardWellOutsideItsRange) {
    startChapter(1);
    DogAttack::ActivationDistance = 3;
    EXPECT_FALSE(source("Steps").isPlaying()) << "30 m away";
    // Three times the activation range but half the hearing distance, so the hunter keeps roaming
    // and is heard at half loudness.
    playerAt(9.0f);
    step();
    ASSERT_EQ(dog().huntState(), DogAttack::HuntState::Roaming);
    EXPECT_TRUE(source("Steps").isPlaying());
    EXPECT_NEAR(source("Steps").volume(), 0.5f * game::HunterSounds::kRoamingStepsVolume, 0.02f);
    EXPECT_TRUE(source("Growl").isPlaying());
    EXPECT_FALSE(source("ChaseMusic").isPlaying());
}

TEST_F(HunterSoundsTest, AChaseQuickensTheStepsAndBringsInTheMusicWhichGoesWhenTheHunterIsOff) {
    startChapter(1);
    // A range of 30 makes a player at 20 m a chase. That is beyond the 18 m of hearing, where
    // loudnessAt gives 0, and the music has to play all the same.
    DogAttack::ActivationDistance = 30;
    playerAt(20.0f);
    step();
    ASSERT_EQ(dog().huntState(), DogAttack::HuntState::Chasing);
    EXPECT_FLOAT_EQ(source("Steps").pitch(), game::HunterSounds::kChasingStepsPitch);
    EXPECT_TRUE(source("ChaseMusic").isPlaying());
    const float early = source("ChaseMusic").volume();
    step(20);
    // Just the rise is checked, not its rate.
    EXPECT_GT(source("ChaseMusic").volume(), early);

    // The hunt script alone is switched off. The sounds component stays on and has to notice this
    // in the next frame and stop all three sources.
    dog().setEnabled(false);
    step();
    EXPECT_FALSE(source("Steps").isPlaying());
    EXPECT_FALSE(source("Growl").isPlaying());
    EXPECT_FALSE(source("ChaseMusic").isPlaying());
}

} // namespace
