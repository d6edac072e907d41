// The menu as a new player meets it, photographed by the game binary through the console in a window (Mesa's
// software renderer under SDL's offscreen driver) and measured where the menu scene lays its elements out.
#include "engine/render/gl/ImageFile.h"
#include "support/PixelMeasures.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using engine::render::ImageFile;
using testing_support::luminance;

constexpr glm::ivec2 kSize{640, 360};
constexpr glm::vec2 kLayout{1280.0f, 720.0f};
// The menu fades in from black and its connecting bar fills over its first seconds: act once it is up.
constexpr int kMenuUpFrames = 270;

// Runs the menu with console commands; a line "shot NAME" takes a screenshot, returned under NAME.
std::map<std::string, ImageFile> menuShots(const std::vector<std::string>& lines) {
    const fs::path dir = fs::temp_directory_path() / ("hh-render-menu-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    std::vector<std::string> names;
    {
        std::ofstream commands(dir / "commands.txt");
        commands << "frames " << kMenuUpFrames << "\n";
        for (const std::string& line : lines) {
            if (line.rfind("shot ", 0) != 0) {
                commands << line << "\n";
                continue;
            }
            names.push_back(line.substr(5));
            commands << "screenshot " << (dir / (names.back() + ".png")).string() << "\n";
        }
    }
    const std::string command = std::string("\"") + HH_GAME_BINARY + "\" --data-dir \"" + dir.string() +
                                "\" --width " + std::to_string(kSize.x) + " --height " +
                                std::to_string(kSize.y) + " --console-window --console \"" +
                                (dir / "commands.txt").string() + "\" --log-level error > /dev/null";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    std::map<std::string, ImageFile> shots;
    for (const std::string& name : names) {
        std::string error;
        std::optional<ImageFile> image = ImageFile::load((dir / (name + ".png")).string(), error);
        if (image)
            shots.emplace(name, std::move(*image));
        else
            ADD_FAILURE() << error;
    }
    fs::remove_all(dir);
    return shots;
}

// Pixels brighter than any backdrop of the menu's panels: the menu's cream text and its grey padlock.
int brightPixels(const ImageFile& image, glm::vec2 layoutMin, glm::vec2 layoutMax) {
    const glm::vec2 scale = glm::vec2(kSize) / kLayout;
    const glm::ivec2 min = glm::ivec2(layoutMin * scale), max = glm::ivec2(layoutMax * scale);
    int bright = 0;
    for (int y = min.y; y < max.y; ++y)
        for (int x = min.x; x < max.x; ++x)
            bright += luminance(image, x, y) > 100.0f;
    return bright;
}

// The chapter cards stand at x 100, 480 and 860, 320 x 400 from y 210. A locked card is veiled: a shade, a
// padlock box at 120..200 x 120..200 of the card and the reason at 10..310 x 210..260.
struct CardLook {
    int padlock;
    int reason;
    int name;
};
CardLook cardLook(const ImageFile& image, float cardX) {
    const glm::vec2 card(cardX, 210.0f);
    return {brightPixels(image, card + glm::vec2(120, 120), card + glm::vec2(200, 200)),
            brightPixels(image, card + glm::vec2(10, 218), card + glm::vec2(310, 252)),
            brightPixels(image, card + glm::vec2(12, 258), card + glm::vec2(308, 300))};
}

TEST(MenuRender, AChapterCardShowsItsLockExactlyWhileItIsLocked) {
    // Chapter 1 finished: the second card is open, the third still locked.
    const auto shots = menuShots({"prefs set Chap2Unlock1 int 1", "tap /MenuCanvas/Panel0/Play", "frames 2",
                                  "tap /MenuCanvas/Panel2/Hunter2", "frames 30", "shot chapters"});
    ASSERT_EQ(shots.count("chapters"), 1u);
    const ImageFile& image = shots.at("chapters");

    const CardLook open = cardLook(image, 480.0f);
    EXPECT_LT(open.padlock, 5) << "the unlocked card still shows its padlock";
    EXPECT_LT(open.reason, 5) << "the unlocked card still says what unlocks it";
    EXPECT_GT(open.name, 20) << "the unlocked card's name is shaded";

    const CardLook locked = cardLook(image, 860.0f);
    EXPECT_GT(locked.padlock, 100) << "the locked card shows no padlock";
    EXPECT_GT(locked.reason, 20) << "the locked card does not say what unlocks it";
    EXPECT_LT(locked.name, 5) << "the locked card's name is not under the shade";
}

// The settings panel: the title at 80..620 x 120..180, the sound row's label at 100..460 x 210..290, and the
// language list at 80..620 from y 130, folded to nothing about its top; unfolded, its close sign stands at
// 556..612 x 134..186 of its header.
TEST(MenuRender, TheLanguageListStartsClosedAndDrawsNothingWhileClosed) {
    // The settings button asks for an interstitial first, whose loading screen hides the panel; the panel is
    // opened the way the button opens it, without the ad.
    const auto shots =
        menuShots({"set Menu_S.MenuItemCounter 3", "frames 6", "shot first", "frames 60", "shot closed",
                   "tap /MenuCanvas/Panel3/Language", "frames 60", "shot open"});
    ASSERT_EQ(shots.size(), 3u);
    const glm::vec2 closeSignMin(556, 134), closeSignMax(612, 186);

    const ImageFile& first = shots.at("first");
    EXPECT_LT(brightPixels(first, closeSignMin, closeSignMax), 5) << "the list shows open on the first visit";
    EXPECT_GT(brightPixels(first, {100, 210}, {460, 290}), 20)
        << "the list covers the sound row on the first visit";

    // Folded, the header's line of text and close sign would stand across the title's top.
    EXPECT_LT(brightPixels(shots.at("closed"), {556, 105}, {612, 155}), 5)
        << "the closed list draws its close sign over the title";

    EXPECT_GT(brightPixels(shots.at("open"), closeSignMin, closeSignMax), 20)
        << "the open list shows no close sign";
}

} // namespace
