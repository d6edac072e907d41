// The hunters in the shipped chapter scene, driven by the console scripts under examples/hunters: a player
// walks into the Dog's yard and is caught, what each try count leads to, and the Hunter's catch in chapter 2.
#include "support/ConsoleRun.h"

#include <gmock/gmock.h>

namespace {

using app_testing::ConsoleRun;
using ::testing::HasSubstr;
using ::testing::Not;

const std::filesystem::path kScripts = std::filesystem::path(HH_SOURCE_DIR) / "examples" / "hunters";

// The number after "key": in an answer.
double numberIn(const std::string& answer, const std::string& key = "value") {
    // The added 3 covers the two quotes and the colon around the key: for value it is 5 + 3 = 8
    // characters, which puts stod on the first character of the number. If the key is missing, the
    // test has already failed when 0.0 is returned.
    const std::size_t at = answer.find("\"" + key + "\":");
    EXPECT_NE(at, std::string::npos) << answer;
    return at == std::string::npos ? 0.0 : std::stod(answer.substr(at + key.size() + 3));
}

// The three numbers of an answered vector.
std::vector<double> vectorIn(const std::string& answer) {
    // Each stod reads one number and stops at the comma, and the search then moves to the next
    // comma. [-2.0,0.0,-24.0] gives -2, 0 and -24. An answer without a bracket gives an empty
    // vector, and a short one gives fewer than three numbers.
    std::vector<double> values;
    std::size_t at = answer.find('[');
    while (at != std::string::npos && values.size() < 3) {
        values.push_back(std::stod(answer.substr(at + 1)));
        at = answer.find(',', at + 1);
    }
    return values;
}

// These commands are asked several times within a script. The number passed to answerTo picks
// which of the repeated answers is meant, counted from 1 in script order.
const char* const kTriesScreen = "find name TriesScreen";
const char* const kTries = "get DogAttack.tryLeftCounter";
const char* const kDogCam = "get /DogRoot/Dog/DogCam Camera.enabled";
const char* const kMainCam = "get /Player/MainCamera Camera.enabled";
const char* const kCountDown = "get /ScreensCanvas/TriesScreen/Card/CountDown Text.text";

// The checks follow one run through its phases, so the answer numbers rise on the way down: the
// tries read 4 in the yard, 3 after the catch and still 3 in the cell. A command added to or
// removed from the script in between shifts the numbers of the later answers to that same command.
TEST(HunterWalkthrough, TheDogCatchesAPlayerInItsYardAndAnotherChanceWakesThemInTheCell) {
    const ConsoleRun run(kScripts / "dog-catch.txt");
    ASSERT_EQ(run.exitCode(), 0) << run.errors();
    const std::string transcript = run.transcript();
    EXPECT_THAT(transcript, Not(HasSubstr(R"("ok":false)"))) << transcript;

    // Through the yard door and into the yard, armed by its volume.
    EXPECT_EQ(numberIn(run.answerTo(kTries)), 4.0) << transcript;
    EXPECT_GT(vectorIn(run.answerTo("get /Player Transform.position"))[2], 10.5) << transcript;
    // Armed shows as 3.0 here; the same field reads -1.0 once the player wakes in the cell.
    EXPECT_EQ(numberIn(run.answerTo("get DogAttack.ActivationDistance")), 3.0);

    // Caught: a try gone, the Dog's camera and the blood overlay instead of the player's view.
    EXPECT_EQ(numberIn(run.answerTo("get DogAttack.attackDist")), -1.0) << transcript;
    EXPECT_EQ(numberIn(run.answerTo(kTries, 2)), 3.0);
    // Both cameras are checked, before and after the fade, because the view has to change hands
    // completely: one on and the other off each time.
    EXPECT_EQ(run.answerTo(kDogCam), R"({"ok":true,"value":true})");
    EXPECT_EQ(run.answerTo(kMainCam), R"({"ok":true,"value":false})");
    EXPECT_EQ(run.answerTo("find name hitBlodImg"), R"({"ok":true,"paths":["/GameCanvas/hitBlodImg"]})");
    // After the fade the player's camera is back, then the tries screen counts down.
    EXPECT_EQ(run.answerTo(kDogCam, 2), R"({"ok":true,"value":false})");
    EXPECT_EQ(run.answerTo(kMainCam, 2), R"({"ok":true,"value":true})");
    EXPECT_EQ(run.answerTo(kTriesScreen), R"({"ok":true,"paths":["/ScreensCanvas/TriesScreen"]})");
    EXPECT_EQ(numberIn(run.answerTo("get GamePlay.counDownCntroler")), 1.0);
    EXPECT_EQ(run.answerTo(kCountDown), R"({"ok":true,"value":"9"})");
    // The fall from 9 to 6 between the two readings shows that the countdown is running, which the
    // controller's 1 alone would not prove.
    EXPECT_EQ(run.answerTo(kCountDown, 2), R"({"ok":true,"value":"6"})");

    // The completed video grants the chapter-1 reversal.
    EXPECT_EQ(numberIn(run.answerTo("get DogAttack.counterGet2ndChnce")), 1.0);
    // The request stands at 1 until the video completes and drops to 0 when the second chance is
    // granted; the checks that follow depend on that grant.
    EXPECT_EQ(numberIn(run.answerTo("get DogAttack.counterGet2ndChnce", 2)), 0.0) << transcript;
    EXPECT_EQ(run.answerTo(kTriesScreen, 2), R"({"ok":true,"paths":[]})");
    EXPECT_EQ(numberIn(run.answerTo("get GamePlay.counDownCntroler", 2)), 0.0);
    EXPECT_EQ(numberIn(run.answerTo("get RayCastingObjects.swichsCounter")), 1.0);
    EXPECT_EQ(numberIn(run.answerTo("get RayCastingObjects.discHandler")), 1.0);
    EXPECT_EQ(numberIn(run.answerTo("get Hints.additer")), 4.0);
    // The catch left this at -1.0, so 2.5 shows that the caught state has been undone.
    EXPECT_EQ(numberIn(run.answerTo("get DogAttack.attackDist", 2)), 2.5);

    // In Cell A with 3 tries, disarmed, seeing, and the next try's keys out.
    const std::vector<double> cell = vectorIn(run.answerTo("get /Player Transform.position", 2));
    // Stops the test before the elements are read if the answer held no full vector.
    ASSERT_EQ(cell.size(), 3u);
    EXPECT_NEAR(cell[0], -11.5, 0.01);
    EXPECT_NEAR(cell[1], -4.0, 0.05);
    EXPECT_NEAR(cell[2], 6.0, 0.01);
    // The second chance does not give back the try that was lost: the count stays at 3 and does
    // not return to 4.
    EXPECT_EQ(numberIn(run.answerTo(kTries, 3)), 3.0);
    EXPECT_EQ(numberIn(run.answerTo("get DogAttack.ActivationDistance", 2)), -1.0);
    EXPECT_EQ(run.answerTo(kMainCam, 3), R"({"ok":true,"value":true})");
    // Each key is searched by name and must be found at one path only: K2a has to give
    // /Ch1Root/Keys/K2a and nothing else.
    for (const char* key : {"K2a", "K3a", "K4a", "K5a"})
        EXPECT_EQ(run.answerTo(std::string("find name ") + key),
                  std::string(R"({"ok":true,"paths":["/Ch1Root/Keys/)") + key + R"("]})");
}

TEST(HunterWalkthrough, ACatchOnTheLastTryReloadsTheChapter) {
    const ConsoleRun run(kScripts / "no-tries.txt");
    ASSERT_EQ(run.exitCode(), 0) << run.errors();
    const std::string transcript = run.transcript();
    EXPECT_THAT(transcript, Not(HasSubstr(R"("ok":false)"))) << transcript;
    EXPECT_EQ(numberIn(run.answerTo("get DogAttack.attackDist")), -1.0) << transcript;
    EXPECT_EQ(numberIn(run.answerTo(kTries)), 0.0);
    // With 0 tries left there is no second chance to offer, so the tries screen must stay away and
    // the chapter starts over instead.
    EXPECT_EQ(run.answerTo(kTriesScreen), R"({"ok":true,"paths":[]})");
    EXPECT_THAT(run.answerTo("scene"), HasSubstr(R"("name":"Levels")"));
    // The scene name alone cannot show a reload, since the chapter was already called Levels. The
    // count back at 4 and the player back at the position below do.
    EXPECT_EQ(numberIn(run.answerTo(kTries, 2)), 4.0);
    EXPECT_EQ(run.answerTo("get /Player Transform.position", 2), R"({"ok":true,"value":[-2.0,0.0,-24.0]})");
}

// Each variant's run shows that variant's Hunter alone, and it reaches the same cinematic.
TEST(HunterWalkthrough, TheHunterOfEachEnemyVariantRunsItsAttackCinematic) {
    // All three variants are played in one run, one after another, so the answers to a shared
    // command are told apart by the variant's number.
    const ConsoleRun run(kScripts / "chapter2-variants.txt");
    ASSERT_EQ(run.exitCode(), 0) << run.errors();
    const std::string transcript = run.transcript();
    EXPECT_THAT(transcript, Not(HasSubstr(R"("ok":false)"))) << transcript;
    for (int variant = 1; variant <= 3; ++variant) {
        SCOPED_TRACE("EnemySelection " + std::to_string(variant));
        const std::string hunter = "/Ch2Root/Hunters/Hunter" + std::to_string(variant);
        // The raw strings break off at the path's quotes so that the hunter's path can be
        // inserted. For variant 2 the list must be exactly the Dog and /Ch2Root/Hunters/Hunter2,
        // so a second Hunter in the scene fails the check.
        EXPECT_EQ(run.answerTo("find class DogAttack", variant),
                  R"({"ok":true,"paths":["/DogRoot/Dog",")" + hunter + R"("]})");
        EXPECT_EQ(run.answerTo("find name Hunter" + std::to_string(variant)),
                  R"({"ok":true,"paths":[")" + hunter + R"("]})");
        EXPECT_EQ(numberIn(run.answerTo("get DogAttack.attackDist", variant)), -1.0) << transcript;
        // The tries are asked twice per variant, after the catch and after the reload. Variant 1
        // owns answers 1 and 2, variant 2 owns 3 and 4, variant 3 owns 5 and 6; this line takes
        // the odd one and the last check of the loop the even one.
        EXPECT_EQ(numberIn(run.answerTo(kTries, 2 * variant - 1)), 3.0);
        // The path already contains the variant, so the command differs on each pass and its first
        // answer is the right one.
        EXPECT_EQ(run.answerTo("get " + hunter + "/HunterAttackCam Camera.enabled"),
                  R"({"ok":true,"value":true})");
        EXPECT_EQ(run.answerTo("find name HunterAttackCam", variant),
                  R"({"ok":true,"paths":[")" + hunter + R"(/HunterAttackCam"]})");
        // Here the player's camera object is not found at all, whereas the Dog's catch only
        // switches its Camera component off.
        EXPECT_EQ(run.answerTo("find name MainCamera", variant), R"({"ok":true,"paths":[]})");
        EXPECT_EQ(run.answerTo("find name hitBlodImg", variant),
                  R"({"ok":true,"paths":["/GameCanvas/hitBlodImg"]})");
        EXPECT_EQ(numberIn(run.answerTo("get DogAttack.coughtAfterKeyFond", variant)), 1.0);
        EXPECT_THAT(run.answerTo("scene", variant), HasSubstr(R"("name":"Levels")"));
        EXPECT_EQ(numberIn(run.answerTo(kTries, 2 * variant)), 4.0);
    }
}

} // namespace
