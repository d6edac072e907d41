// The enemy rooms in the shipped chapter scene, driven by the console scripts under examples/enemy-rooms:
// chapter 2's sleeper woken by a player who comes too close, through the punch to the jail, and chapter 1's
// door-1 chase with the runner of each enemy variant.
#include "support/ConsoleRun.h"

#include <gmock/gmock.h>
#include <sstream>

namespace {

using app_testing::ConsoleRun;
using ::testing::HasSubstr;
using ::testing::Not;

const std::filesystem::path kScripts = std::filesystem::path(HH_SOURCE_DIR) / "examples" / "enemy-rooms";

const std::string kTrue = R"({"ok":true,"value":true})";
const std::string kFalse = R"({"ok":true,"value":false})";

std::string value(double v) {
    std::ostringstream out;
    out << R"({"ok":true,"value":)" << v << "}";
    return out.str();
}

// The three numbers of an answered vector.
std::vector<double> vectorIn(const std::string& answer) {
    std::vector<double> values;
    std::size_t at = answer.find('[');
    while (at != std::string::npos && values.size() < 3) {
        values.push_back(std::stod(answer.substr(at + 1)));
        at = answer.find(',', at + 1);
    }
    return values;
}

TEST(EnemyRoomWalkthrough, TheSleeperWokenByClosenessPunchesThePlayerIntoTheJail) {
    const ConsoleRun run(kScripts / "sleeper-wakes.txt");
    ASSERT_EQ(run.exitCode(), 0) << run.errors();
    const std::string transcript = run.transcript();
    EXPECT_THAT(transcript, Not(HasSubstr(R"("ok":false)"))) << transcript;

    // Asleep: only the chosen sleeper in the chair, waking at 2 m.
    EXPECT_EQ(run.answerTo("find name Sleeper2"), R"({"ok":true,"paths":["/Ch2Root/Sleepers/Sleeper2"]})");
    EXPECT_EQ(run.answerTo("find name Sleeper1"), R"({"ok":true,"paths":[]})");
    EXPECT_EQ(run.answerTo("get EnmyRoomSilence.close2EnmyDist"), value(2));
    // Inside the room's volume: the snoring instead of the house's ambience.
    EXPECT_EQ(run.answerTo("get EnmyRoomSilence.enmyAwknConter"), value(1)) << transcript;
    EXPECT_EQ(run.answerTo("get /Music/SnoringTension AudioSource.enabled"), kTrue);
    EXPECT_EQ(run.answerTo("get /Music/HouseAmbience AudioSource.enabled"), kFalse);
    // Too close: awake, the wake-up objective, the controls gone.
    EXPECT_EQ(run.answerTo("get EnmyRoomSilence.close2EnmyDist", 2), value(-1)) << transcript;
    EXPECT_EQ(run.answerTo("get RayCastingObjects.discHandler", 2), value(15));
    EXPECT_EQ(run.answerTo("find name PlayScreen"), R"({"ok":true,"paths":[]})");
    // The camera swings, the sleeper stands and runs, the punch lands.
    EXPECT_EQ(run.answerTo("get /Player/WakeCam Camera.enabled"), kTrue);
    EXPECT_EQ(run.answerTo("get /Player/MainCamera Camera.enabled"), kFalse);
    EXPECT_EQ(run.answerTo("get EnmyRoomSilence.slerpCounter"), value(1));
    EXPECT_EQ(run.answerTo("get /Music/WakeSting AudioSource.enabled"), kTrue);
    EXPECT_EQ(run.answerTo("get EnmyRoomSilence.run2Player"), value(0));
    EXPECT_EQ(run.answerTo("get EnmyRoomSilence.run2Player", 2), value(1));
    EXPECT_EQ(run.answerTo("get EnmyRoomSilence.enmyStopDist"), value(0));
    EXPECT_EQ(run.answerTo("get /Player/PunchCam Camera.enabled"), kTrue);
    EXPECT_EQ(run.answerTo("get /Player/WakeCam Camera.enabled", 2), kFalse);
    EXPECT_EQ(run.answerTo("get /Music/PunchLaugh AudioSource.enabled"), kTrue);
    EXPECT_EQ(run.answerTo("find name hitBlodImg"), R"({"ok":true,"paths":["/GameCanvas/hitBlodImg"]})");
    // Woken in Cell B with a try gone, the sleeper back in its chair and waking at 1 m now.
    EXPECT_EQ(vectorIn(run.answerTo("get /Player Transform.position")), (std::vector<double>{-13, 0, 8}));
    EXPECT_EQ(run.answerTo("get DogAttack.tryLeftCounter"), R"({"ok":true,"value":3.0})");
    EXPECT_EQ(run.answerTo("get EnmyRoomSilence.close2EnmyDist", 3), value(1));
    EXPECT_EQ(run.answerTo("get RayCastingObjects.swichsCounter"), value(8));
    EXPECT_EQ(vectorIn(run.answerTo("get /Ch2Root/Sleepers/Sleeper2 Transform.position")),
              (std::vector<double>{13, 3.5, -8.5}));
    EXPECT_EQ(run.answerTo("find name TriesScreen"), R"({"ok":true,"paths":["/ScreensCanvas/TriesScreen"]})");
    // Another chance, jail path 1: the player's own view and controls again, still in the cell.
    EXPECT_EQ(run.answerTo("find name TriesScreen", 2), R"({"ok":true,"paths":[]})");
    EXPECT_EQ(run.answerTo("get /Player/MainCamera Camera.enabled", 2), kTrue);
    EXPECT_EQ(run.answerTo("get /Player/PunchCam Camera.enabled", 2), kFalse);
    EXPECT_EQ(vectorIn(run.answerTo("get /Player Transform.position", 2)), (std::vector<double>{-13, 0, 8}));
    EXPECT_EQ(run.answerTo("find name PlayScreen", 2), R"({"ok":true,"paths":["/GameCanvas/PlayScreen"]})");
}

// Each variant's runner runs 1.5 m a second down the hall toward the front door for 3 s, then stops; only
// variant 2's, hidden until the chase, carries the chase camera.
TEST(EnemyRoomWalkthrough, TheDoorOneChaseShowsTheRunnerOfEachVariant) {
    const ConsoleRun run(kScripts / "door-one-chase.txt");
    ASSERT_EQ(run.exitCode(), 0) << run.errors();
    const std::string transcript = run.transcript();
    EXPECT_THAT(transcript, Not(HasSubstr(R"("ok":false)"))) << transcript;
    for (int variant = 1; variant <= 3; ++variant) {
        const std::string runner = "/Ch1Root/HallCutScene/Runner" + std::to_string(variant);
        const std::string position = "get " + runner + " Transform.position";
        EXPECT_EQ(run.answerTo("find name Runner" + std::to_string(variant)),
                  variant == 2 ? R"({"ok":true,"paths":[]})" : R"({"ok":true,"paths":[")" + runner + R"("]})")
            << variant;
        EXPECT_EQ(run.answerTo("get Chase_n_Punch_Script.camlerpCont", 3 * variant - 2), value(0)) << variant;
        EXPECT_EQ(run.answerTo("get Chase_n_Punch_Script.camlerpCont", 3 * variant - 1), value(1)) << variant;
        EXPECT_EQ(run.answerTo("find name ChaseCam", variant),
                  variant == 2 ? R"({"ok":true,"paths":[")" + runner + R"(/ChaseCam"]})"
                               : R"({"ok":true,"paths":["/Devices/ChaseCam"]})")
            << variant;
        const std::vector<double> from = vectorIn(run.answerTo(position, 1));
        const std::vector<double> running = vectorIn(run.answerTo(position, 2));
        const std::vector<double> stopped = vectorIn(run.answerTo(position, 3));
        EXPECT_LT(running[2], from[2] - 1.0) << variant;
        EXPECT_NEAR(from[2] - stopped[2], 4.5, 0.1) << variant;
        EXPECT_EQ(run.answerTo("get Chase_n_Punch_Script.camlerpCont", 3 * variant), value(0)) << variant;
        EXPECT_EQ(run.answerTo("get /Music/PunchLaugh AudioSource.enabled", variant), kTrue) << variant;
    }
}

} // namespace
