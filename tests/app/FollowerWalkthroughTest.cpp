// The baby in the shipped chapter scene, driven by the console script under examples/followers: once its
// following is on, it toddles after the player out of the garden annex and stops short of them.
#include "support/ConsoleRun.h"

#include <cmath>
#include <gmock/gmock.h>

namespace {

using app_testing::ConsoleRun;
using ::testing::HasSubstr;
using ::testing::Not;

const std::filesystem::path kScripts = std::filesystem::path(HH_SOURCE_DIR) / "examples" / "followers";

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

double flatDistance(const std::vector<double>& a, const std::vector<double>& b) {
    return std::hypot(a[0] - b[0], a[2] - b[2]);
}

const char* const kBaby = "get /Ch2Root/Baby Transform.position";
const char* const kBabyAgent = "get /Ch2Root/Baby NavMeshAgent.enabled";
// The annex's west wall, with the doorway to the west garden.
constexpr double kAnnexWestWall = -15.0;

TEST(FollowerWalkthrough, TheBabyFollowsThePlayerOutOfTheAnnexAndStopsShortOfThem) {
    const ConsoleRun run(kScripts / "baby-follows.txt");
    ASSERT_EQ(run.exitCode(), 0) << run.errors();
    const std::string transcript = run.transcript();
    EXPECT_THAT(transcript, Not(HasSubstr(R"("ok":false)"))) << transcript;

    // Asleep in the cot until the enemy comes.
    EXPECT_EQ(run.answerTo(kBabyAgent), R"({"ok":true,"value":false})");
    EXPECT_EQ(run.answerTo("get /Ch2Root/Baby childFollowScript2.enabled"), R"({"ok":true,"value":false})");
    const std::vector<double> cot = vectorIn(run.answerTo(kBaby));

    // The player is out in the west garden; the baby is on its way at walking speed.
    const std::vector<double> player = vectorIn(run.answerTo("get /Player Transform.position"));
    ASSERT_EQ(player.size(), 3u) << transcript;
    EXPECT_LT(player[0], kAnnexWestWall - 3.0) << transcript;
    const std::vector<double> onTheWay = vectorIn(run.answerTo(kBaby, 2));
    ASSERT_EQ(onTheWay.size(), 3u);
    EXPECT_LT(onTheWay[0], cot[0] - 1.0) << "it has left the cot toward the doorway";
    EXPECT_EQ(run.answerTo("get /Ch2Root/Baby NavMeshAgent.speed"), R"({"ok":true,"value":2.0})");

    // Through the doorway, stopped within 3 m of the player, its agent off while it idles.
    const std::vector<double> stopped = vectorIn(run.answerTo(kBaby, 3));
    ASSERT_EQ(stopped.size(), 3u);
    EXPECT_LT(stopped[0], kAnnexWestWall) << transcript;
    EXPECT_LT(flatDistance(stopped, player), 3.0);
    EXPECT_GT(flatDistance(stopped, player), 2.5) << "it stops as soon as it is close, not on the player";
    EXPECT_EQ(run.answerTo(kBabyAgent, 2), R"({"ok":true,"value":false})");
}

} // namespace
