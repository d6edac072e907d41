// Chapter 1's first look as the game binary draws it: a player who has just skipped the intro must see where
// to go. The house's fog and ambient are tuned by eye, and a denser fog once swallowed every light in the
// front garden; these pictures catch that.
#include "engine/render/gl/ImageFile.h"
#include "support/PixelMeasures.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using engine::render::ImageFile;
using testing_support::luminance;
using testing_support::meanLuminance;

constexpr glm::ivec2 kSize{640, 360};
const fs::path kScenes = fs::path(HH_SOURCE_DIR) / "scenes";

// A part of the picture as fractions of its width and height, clear of the HUD's buttons, the joystick,
// the held torch and the aiming dot.
struct Area {
    glm::vec2 min, max;
    glm::ivec2 from() const { return glm::ivec2(min * glm::vec2(kSize)); }
    glm::ivec2 to() const { return glm::ivec2(max * glm::vec2(kSize)); }
};

int pixelsBrighterThan(const ImageFile& image, Area area, float threshold) {
    int count = 0;
    for (int y = area.from().y; y < area.to().y; ++y)
        for (int x = area.from().x; x < area.to().x; ++x)
            count += luminance(image, x, y) > threshold;
    return count;
}

// One run of the game from the menu into chapter 1: the start as the player finds it, the same with the
// torch switched off, and the view turned towards the first key.
class ChapterOneLook : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        const fs::path dir = fs::temp_directory_path() / ("hh-render-ch1-look-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        const fs::path commands = dir / "look.txt";
        auto shot = [&](const char* name) {
            return "screenshot " + (dir / (std::string(name) + ".png")).string() + "\n";
        };
        std::ofstream(commands) << "set Menu_S.level_Selectr 1\nload 1\nseconds 2\ntap /GameCanvas/SkipBtn\n"
                                   // The skip's fade back from black takes 3 s.
                                   "seconds 4\nframes 3\n"
                                << shot("start") << "tap /GameCanvas/PlayScreen/TorchBtn\nseconds 1.5\n"
                                << shot("torch-off") << "tap /GameCanvas/PlayScreen/TorchBtn\nseconds 1.5\n"
                                << "lookat /Ch1Root/Keys/K1\nframes 3\n"
                                << shot("towards-key");
        const std::string command = std::string("\"") + HH_GAME_BINARY + "\" --offline --data-dir \"" +
                                    dir.string() + "\" --scenes \"" + kScenes.string() + "\" --width " +
                                    std::to_string(kSize.x) + " --height " + std::to_string(kSize.y) +
                                    " --console-window --console \"" + commands.string() +
                                    "\" --log-level error > /dev/null";
        EXPECT_EQ(std::system(command.c_str()), 0) << command;
        for (const char* name : {"start", "torch-off", "towards-key"}) {
            std::string error;
            std::optional<ImageFile> image =
                ImageFile::load((dir / (std::string(name) + ".png")).string(), error);
            if (image) pictures_.emplace(name, std::move(*image));
        }
        fs::remove_all(dir);
    }
    static void TearDownTestSuite() { pictures_.clear(); }

    void SetUp() override {
        if (pictures_.size() < 3)
            GTEST_FAIL() << "the game's run drew " << pictures_.size() << " of its 3 pictures";
    }

    static const ImageFile& picture(const std::string& name) { return pictures_.at(name); }

    static inline std::map<std::string, ImageFile> pictures_;
};

TEST_F(ChapterOneLook, TheGlowsThatLeadTheWayShowThroughTheFog) {
    struct Case {
        const char* picture;
        const char* what;
        Area area;
        float brighterThan;
        int atLeast;
    };
    const Case cases[] = {
        // Right of the aiming dot, below the horizon: the first garden lights on the path to the shed.
        {"start",
         "the garden lights leading right from the start",
         {{0.52f, 0.52f}, {0.88f, 0.8f}},
         200.0f,
         40},
        // Past the garden, 16 m off: the lantern on the shed wall by the key.
        {"towards-key",
         "the shed's lantern, seen from the start",
         {{0.4f, 0.28f}, {0.65f, 0.47f}},
         150.0f,
         12},
    };
    for (const Case& c : cases)
        EXPECT_GE(pixelsBrighterThan(picture(c.picture), c.area, c.brighterThan), c.atLeast) << c.what;
}

TEST_F(ChapterOneLook, TheTorchLightsTheGroundAhead) {
    // Below the aiming dot, between the joystick and the held torch.
    const Area ground{{0.4f, 0.7f}, {0.62f, 0.85f}};
    const float lit = meanLuminance(picture("start"), ground.from(), ground.to());
    const float dark = meanLuminance(picture("torch-off"), ground.from(), ground.to());
    EXPECT_GT(lit, dark + 4.0f) << "lit " << lit << ", off " << dark;
}

} // namespace
