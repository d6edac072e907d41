// Hints and the resume in the shipped chapter scene, driven by the console scripts under examples/hints: a
// hint bought with a video, the resume after the Dog's catch, and the same requests without a network.
#include "support/ConsoleRun.h"

#include <gmock/gmock.h>

namespace {

using app_testing::ConsoleRun;
using ::testing::HasSubstr;
using ::testing::Not;

const std::filesystem::path kScripts = std::filesystem::path(HH_SOURCE_DIR) / "examples" / "hints";

// The offset 8 is the length of "value": with its quotes and colon, so stod starts on the first
// digit or sign and stops at the closing brace: {"ok":true,"value":9.0} gives 9.0. An answer
// without the key has already failed the test when 0.0 is returned, so a later comparison with 0
// cannot hide it. A value that is quoted or a boolean makes stod throw.
double numberIn(const std::string& answer) {
    const std::size_t at = answer.find("\"value\":");
    EXPECT_NE(at, std::string::npos) << answer;
    return at == std::string::npos ? 0.0 : std::stod(answer.substr(at + 8));
}

// The metres of a meter's answer, such as {"ok":true,"value":"15m"}.
int metresIn(const std::string& answer) {
    // The search text includes the opening quote of the value, 9 characters in all, so stoi starts
    // at the digits and stops at the m: "15m" gives 15. A missing value fails the test and returns
    // -1, which no meter reading should equal.
    const std::size_t at = answer.find("\"value\":\"");
    EXPECT_NE(at, std::string::npos) << answer;
    return at == std::string::npos ? -1 : std::stoi(answer.substr(at + 9));
}

const char* const kMeter = "get /GameCanvas/PlayScreen/Meter Text.text";
const char* const kPlayer = "get /Player Transform.position";

TEST(HintsWalkthrough, AHintBoughtWithAVideoMarksTheNextTargetAndTheMeterFallsOnTheWayThere) {
    const ConsoleRun run(kScripts / "buy-hint.txt");
    ASSERT_EQ(run.exitCode(), 0) << run.errors();
    const std::string transcript = run.transcript();
    // One refused command anywhere in the script fails the test here, but the checks go on, so the
    // failures below still show how far the walkthrough got.
    EXPECT_THAT(transcript, Not(HasSubstr(R"("ok":false)"))) << transcript;

    // The first answer is the baseline from before the purchase: without it, the marker found
    // further down could have been there all along.
    EXPECT_EQ(run.answerTo("find name HintMarker"), R"({"ok":true,"paths":[]})");
    EXPECT_EQ(run.answerTo("find name HintOffer"), R"({"ok":true,"paths":["/ScreensCanvas/HintOffer"]})");
    // The flag goes from 1 to 0 between the second and third answers. Checking both tells a
    // granted hint from one that was never requested, since either would end at 0.
    EXPECT_EQ(numberIn(run.answerTo("get Hints.hint_bool", 2)), 1.0) << "pending while the video plays";
    EXPECT_EQ(numberIn(run.answerTo("get Hints.hint_bool", 3)), 0.0) << transcript;
    EXPECT_EQ(run.answerTo("find name HintOffer", 2), R"({"ok":true,"paths":[]})");
    EXPECT_EQ(run.answerTo("find name HintMarker", 2),
              R"({"ok":true,"paths":["/GameController/HintMarker"]})");
    // The two answers are compared as whole text, so marker and key must print exactly the same
    // coordinates, with no tolerance.
    EXPECT_EQ(run.answerTo("get /GameController/HintMarker Transform.position"),
              run.answerTo("get /Ch1Root/Keys/K1 Transform.position"))
        << "the marker stands at the front-garden key";
    // Three readings in script order, which must fall strictly: 15, 12, 9 passes, while 15, 15, 9
    // fails. The last check also rejects the -1 of an unreadable answer, which would otherwise
    // count as nearer still.
    const int before = metresIn(run.answerTo(kMeter));
    const int walking = metresIn(run.answerTo(kMeter, 2));
    const int nearer = metresIn(run.answerTo(kMeter, 3));
    EXPECT_GT(before, walking);
    EXPECT_GT(walking, nearer);
    EXPECT_GE(nearer, 0);
}

TEST(HintsWalkthrough, InChapterThreeTheVideoGrantsTheStagesHintAndTheMeterMeasuresToIt) {
    const ConsoleRun run(kScripts / "chapter3-hint.txt");
    ASSERT_EQ(run.exitCode(), 0) << run.errors();
    const std::string transcript = run.transcript();
    EXPECT_THAT(transcript, Not(HasSubstr(R"("ok":false)"))) << transcript;

    // Stage 0 decides which target is expected below: the marker has to stand at that stage's
    // object, the meat.
    EXPECT_EQ(numberIn(run.answerTo("get Chapter3Handler.nxtObjCnter")), 0.0);
    EXPECT_EQ(numberIn(run.answerTo("get Hints.hint_boolChp3")), 1.0) << "pending while the video plays";
    EXPECT_EQ(numberIn(run.answerTo("get Hints.hint_boolChp3", 2)), 0.0) << transcript;
    EXPECT_EQ(run.answerTo("find name HintMarker"), R"({"ok":true,"paths":["/HintMarker"]})")
        << "a copy of the marker, not the chapters 1-2 marker moved";
    EXPECT_EQ(run.answerTo("get /HintMarker Transform.position"),
              run.answerTo("get /Ch3Props/Meat Transform.position"))
        << "the marker stands at stage 0's meat";
    // The hint is measured with the same meter as in the chapter-1 script, here with one walk
    // between two readings.
    const int before = metresIn(run.answerTo(kMeter));
    const int after = metresIn(run.answerTo(kMeter, 2));
    EXPECT_GT(before, after) << transcript;
    EXPECT_GE(after, 0);
}

TEST(HintsWalkthrough, TheResumeClosesTheTriesScreenAndTheDogCatchesNobodyForFifteenSeconds) {
    const ConsoleRun run(kScripts / "resume.txt");
    ASSERT_EQ(run.exitCode(), 0) << run.errors();
    const std::string transcript = run.transcript();
    EXPECT_THAT(transcript, Not(HasSubstr(R"("ok":false)"))) << transcript;

    EXPECT_EQ(run.answerTo("find name TriesScreen"), R"({"ok":true,"paths":["/ScreensCanvas/TriesScreen"]})");
    // As with the hints, the flag is 1 while the resume is pending and 0 once it has been granted.
    EXPECT_EQ(numberIn(run.answerTo("get ResumeAfterFailed.countdown_bool")), 1.0);
    EXPECT_EQ(numberIn(run.answerTo("get ResumeAfterFailed.countdown_bool", 2)), 0.0) << transcript;
    EXPECT_EQ(run.answerTo("find name TriesScreen", 2), R"({"ok":true,"paths":[]})");
    // The controller at 0 together with a count of 9 shows that the countdown is really stopped
    // and full again, not just hidden along with the tries screen.
    EXPECT_EQ(numberIn(run.answerTo("get GamePlay.counDownCntroler", 2)), 0.0);
    EXPECT_EQ(numberIn(run.answerTo("get GamePlay.countDown")), 9.0);
    EXPECT_EQ(run.answerTo("get /Player/MainCamera Camera.enabled", 3), R"({"ok":true,"value":true})");
    EXPECT_EQ(run.answerTo("find name PlayScreen"), R"({"ok":true,"paths":["/GameCanvas/PlayScreen"]})");
    // Play goes on where the capture happened.
    EXPECT_EQ(run.answerTo(kPlayer, 2), run.answerTo(kPlayer, 3));

    // Beside the Dog for the rest of the 15 s: still 3 tries and no tries screen; then it hunts again.
    EXPECT_EQ(numberIn(run.answerTo("get DogAttack.tryLeftCounter", 3)), 3.0);
    EXPECT_EQ(run.answerTo("find name TriesScreen", 3), R"({"ok":true,"paths":[]})");
    // This catch gives the two checks above their meaning: it shows that the Dog can reach the
    // player here, so the count stayed at 3 because of the resume and not because the Dog was too
    // far away.
    EXPECT_EQ(numberIn(run.answerTo("get DogAttack.tryLeftCounter", 4)), 2.0) << transcript;
}

TEST(HintsWalkthrough, OfflineTheOfferShowsTheNoInternetMessageAndGrantsNothing) {
    // The extra argument goes to the game's command line; the script is run without a network from
    // its start.
    const ConsoleRun run(kScripts / "offline.txt", {"--offline"});
    ASSERT_EQ(run.exitCode(), 0) << run.errors();
    const std::string transcript = run.transcript();
    EXPECT_THAT(transcript, Not(HasSubstr(R"("ok":false)"))) << transcript;

    EXPECT_EQ(run.answerTo("find name nointernetconnect"), R"({"ok":true,"paths":["/nointernetconnect"]})");
    EXPECT_EQ(numberIn(run.answerTo("get Hints.hint_bool", 2)), 1.0) << "still pending: nothing granted";
    EXPECT_EQ(run.answerTo("find name HintMarker"), R"({"ok":true,"paths":[]})");
    EXPECT_EQ(run.answerTo("find name HintOffer"), R"({"ok":true,"paths":["/ScreensCanvas/HintOffer"]})");
    EXPECT_EQ(run.answerTo("find name NoVideo"),
              R"({"ok":true,"paths":["/ScreensCanvas/HintOffer/Card/NoVideo"]})");
    // The message is found on the first look and gone on the second, so it has to disappear by
    // itself or through the script while the hint stays ungranted.
    EXPECT_EQ(run.answerTo("find name NoVideo", 2), R"({"ok":true,"paths":[]})");
}

} // namespace
