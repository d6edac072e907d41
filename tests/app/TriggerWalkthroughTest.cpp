// The ambient volumes and a suspense object in the shipped chapter scene, driven by the console script under
// examples/triggers: the rag doll's prompt, its vanishing in a burst while the camera shakes, and the jail
// room's segment volume hiding the front garden's props.
#include "support/ConsoleRun.h"

#include <gmock/gmock.h>

namespace {

using app_testing::ConsoleRun;
using ::testing::HasSubstr;
using ::testing::Not;

const std::filesystem::path kScripts = std::filesystem::path(HH_SOURCE_DIR) / "examples" / "triggers";

const char* const kPrompt = "find name suspenseHand1";
const char* const kMarked = "find tag Suspense";
const char* const kShake = "get /Player/MainCamera CameraShake.enabled";
const char* const kCameraPose = "get /Player/MainCamera Transform.localPosition";
const char* const kNone = R"({"ok":true,"paths":[]})";

TEST(TriggerWalkthrough, TheRagDollVanishesWhileTheCameraShakesAndASegmentSwitches) {
    const ConsoleRun run(kScripts / "suspense.txt");
    ASSERT_EQ(run.exitCode(), 0) << run.errors();
    const std::string transcript = run.transcript();
    EXPECT_THAT(transcript, Not(HasSubstr(R"("ok":false)"))) << transcript;

    // No prompt until the player looks at the doll.
    EXPECT_EQ(run.answerTo(kPrompt), kNone) << transcript;
    EXPECT_EQ(run.answerTo(kPrompt, 2), R"({"ok":true,"paths":["/GameCanvas/PlayScreen/suspenseHand1"]})");
    EXPECT_EQ(run.answerTo(kMarked), R"({"ok":true,"paths":["/Ch1Root/Triggers/S1/RagDoll"]})");

    // The tap: the prompt goes, the doll is neither marked nor drawn, the burst is out, the camera shakes.
    EXPECT_EQ(run.answerTo(kPrompt, 3), kNone);
    EXPECT_EQ(run.answerTo(kMarked, 2), kNone);
    EXPECT_EQ(run.answerTo("get /Ch1Root/Triggers/S1/RagDoll MeshRenderer.enabled"),
              R"({"ok":true,"value":false})");
    EXPECT_EQ(run.answerTo("find class ParticleBurst"), R"({"ok":true,"paths":["/SuspenseBurst"]})");
    EXPECT_EQ(run.answerTo(kShake), R"({"ok":true,"value":true})");
    EXPECT_NE(run.answerTo(kCameraPose), R"({"ok":true,"value":[0.0,1.600000023841858,0.0]})")
        << "shaken off its rest pose";

    // Three seconds later the shake is off and the camera back at rest; nine after the tap the doll is gone.
    EXPECT_EQ(run.answerTo(kShake, 2), R"({"ok":true,"value":false})");
    EXPECT_EQ(run.answerTo(kCameraPose, 2), R"({"ok":true,"value":[0.0,1.600000023841858,0.0]})");
    EXPECT_EQ(run.answerTo("find name RagDoll"), kNone);

    // Walking into the jail room's volume hides the intro props and leaves the cellar's decor on.
    EXPECT_EQ(run.answerTo("find name FrontGardenIntroProps"),
              R"({"ok":true,"paths":["/Ch1Root/Triggers/FrontGardenIntroProps"]})");
    EXPECT_EQ(run.answerTo("find name FrontGardenIntroProps", 2), kNone);
    EXPECT_EQ(run.answerTo("find name CellarClutter"),
              R"({"ok":true,"paths":["/Ch1Root/Triggers/CellarClutter"]})");
}

} // namespace
