// The bot as a newcomer with no route (--autoplay-guided): the binary headless from a fresh data directory,
// a hint bought with a test video for every step. Each run shows how far the hints lead through a chapter,
// and where they stop, the summary names the objective the hints leave uncovered and the run fails.
#include "LaunchOptions.h"
#include "support/AutoplayRun.h"

#include <cctype>
#include <gmock/gmock.h>

namespace {

using app_testing::holdsInOrder;
using app_testing::playHeadless;
using app_testing::ProcessResult;
using app_testing::TempDir;
using ::testing::HasSubstr;
using ::testing::Not;

struct GuidedCase {
    std::string name;
    std::vector<std::string> options;  // after --autoplay-guided
    std::vector<std::string> expected; // what the output must hold, in this order
    std::vector<std::string> absent;   // what it must not hold anywhere
};

void PrintTo(const GuidedCase& c, std::ostream* os) {
    *os << c.name;
}

class GuidedRun : public ::testing::TestWithParam<GuidedCase> {};

// Every chapter so far has a step the hints do not lead through, so every run ends with a non-zero exit and
// a summary that says which.
TEST_P(GuidedRun, FollowsTheHintsAsFarAsTheyLeadAndNamesTheStepTheyLeaveUncovered) {
    const GuidedCase& c = GetParam();
    TempDir data("hh-guided");
    std::vector<std::string> options{"--autoplay-guided"};
    options.insert(options.end(), c.options.begin(), c.options.end());
    const ProcessResult result = playHeadless(data, options);
    EXPECT_EQ(result.exitCode, 1) << result.out << result.err;
    ASSERT_TRUE(holdsInOrder(result.out, c.expected));
    for (const std::string& line : c.absent)
        EXPECT_THAT(result.out, Not(HasSubstr(line)));
}

const std::string kMarkerAt = "hint 1: marker at ";
const std::string kPromptTapped = "handgui tapped";

INSTANTIATE_TEST_SUITE_P(
    Chapters, GuidedRun,
    ::testing::Values(
        // The first three keys each by a hint, each door by the key in hand; the fourth hint points into the
        // storeroom while the jail-room door is still shut, and no hint shows the jail buttons.
        GuidedCase{
            "ChapterOne",
            {"--autoplay", "chapter1"},
            {"chapter 1 chosen in the menu",
             "chapter 1 hint 1: marker at /Ch1Root/Keys/K1, meter 15m, handgui tapped",
             "the key in hand tried on /House/Doors/FrontDoor Doorway/FrontDoor Way/FrontDoor/Leaf, "
             "doorgui tapped",
             "chapter 1 hint 2: marker at /Ch1Root/Keys/K2, meter ", kPromptTapped,
             "chapter 1 hint 3: marker at /Ch1Root/Keys/KeyRack3/K3, meter ", kPromptTapped,
             "chapter 1 hint 4: marker at /Ch1Root/Storeroom/HiddenKey",
             "summary: chapter 1 not cleared, game time ", "tries used 0, hints bought 4",
             "not covered by the hints: \"Turn all three jail buttons green to open the jail-room door.\""},
            {"the hints could not be bought", "[1/"}},
        // Offline the video button brings the no-connection message: nothing is bought and nothing marked.
        GuidedCase{"ChapterOneOffline",
                   {"--autoplay", "chapter1", "--offline"},
                   {"chapter 1 chosen in the menu", "summary: chapter 1 not cleared, game time ",
                    "tries used 0, hints bought 0",
                    "the hints could not be bought: the video button showed \"NO CONNECTION\""},
                   {kMarkerAt}},
        // Chapter 1 follows its route to open chapter 2. There the hints mark the first switch of each
        // closet (the other two are found beside it), the back-corridor key and the key upstairs. While the
        // hint button stays away, each key in hand goes to the nearest door by the floor's ways that takes it
        // (the back stairs' door, then the master bedroom's up there, not the doors below it), and the golden
        // key that falls from the hand is looked for and taken. The sixth hint marks the annex door out in
        // the yard, which the walk does not reach.
        GuidedCase{"ChapterTwoAfterTheRouteOfChapterOne",
                   {"--autoplay", "chapter2"},
                   {"the chapters before them follow their routes", "summary: chapter 1 cleared",
                    "the menu shows /MenuCanvas/Panel1/Chapter2 open", "chapter 2 chosen in the menu",
                    "chapter 2 hint 1: marker at /Ch2Root/GlowTasks/T1a",
                    "glowHand at /Ch2Root/GlowTasks/T1c tapped",
                    "chapter 2 hint 2: marker at /Ch2Root/GlowTasks/T2a",
                    "glowHand at /Ch2Root/GlowTasks/T2c tapped",
                    "chapter 2 hint 3: marker at /Ch2Root/BackCorridor/KA",
                    "the key in hand tried on /House/Doors/BackStairsDoor Doorway/BackStairsDoor Way/"
                    "BackStairsDoor/Leaf, doorgui tapped, walked through",
                    "chapter 2 hint 4: marker at /Ch2Root/Upstairs/KB",
                    "the key in hand tried on /House/Doors/MasterBedroomDoor Doorway/MasterBedroomDoor Way/"
                    "MasterBedroomDoor/Leaf, doorgui tapped, walked through",
                    "chapter 2 hint 5: marker at /Ch2Root/Upstairs/GK0/Key_Golden", "hand2pikdrop tapped",
                    "no hint offered: looked around, handgui at /Key_Golden tapped",
                    "chapter 2 hint 6: marker at /Grounds/AnnexDoor Doorway/AnnexDoor Way/AnnexDoor",
                    "summary: chapter 2 not cleared", "hints bought 6",
                    "not covered by the hints: \"A baby is crying outside."},
                   {"summary: chapter 2 cleared", "the hints could not be bought", "it did not fit"}},
        // The meat, the dog's bowl and the oil can each by a hint; the fourth points at the monster, which
        // gets a meter but no marker, so nothing shows where to pour the oil.
        GuidedCase{"ChapterThreeAfterTheRoutesOfChaptersOneAndTwo",
                   {"--autoplay", "chapter3"},
                   {"summary: chapter 2 cleared", "chapter 3 chosen in the menu",
                    "chapter 3 hint 1: marker at /Ch3Props/Meat, meter ", kPromptTapped,
                    "chapter 3 hint 2: marker at ", "/Markers/M1/ActionCanvas/ActionBtn tapped",
                    "chapter 3 hint 3: marker at /Ch3Props/OilCan, meter ", kPromptTapped,
                    "chapter 3 hint 4: no marker at a new place", "summary: chapter 3 not cleared",
                    "hints bought 4", "not covered by the hints: \"Pour the oil from the south gallery"},
                   {"summary: chapter 3 cleared"}}),
    [](const ::testing::TestParamInfo<GuidedCase>& info) { return info.param.name; });

LaunchOptions parse(const std::vector<std::string>& arguments) {
    LaunchOptions options;
    CLI::App app("test");
    addLaunchOptions(app, options);
    std::vector<const char*> argv{"hushed-house"};
    for (const std::string& argument : arguments)
        argv.push_back(argument.c_str());
    app.parse(int(argv.size()), argv.data());
    return options;
}

TEST(GuidedOption, GoesWithAChapterAndNotWithCaptures) {
    EXPECT_TRUE(parse({"--autoplay", "chapter2", "--autoplay-guided"}).autoplayGuided);
    EXPECT_FALSE(parse({"--autoplay", "chapter2"}).autoplayGuided);
    EXPECT_THROW(parse({"--autoplay-guided"}), CLI::RequiresError);
    EXPECT_THROW(parse({"--autoplay", "chapter1", "--autoplay-guided", "--autoplay-capture", "1"}),
                 CLI::ExcludesError);
}

} // namespace
