// The HUD's icons (assets/ui, drawn by tools/icon-gen) loaded as UI sprites by the game binary and drawn at
// the desktop's 1280 x 720 and a phone's 2400 x 1080: each must come out as its shape, not as a box, with
// its cut-outs showing what lies behind.
#include "engine/platform/PlatformSystems.h"
#include "engine/render/gl/ImageFile.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiSystem.h"
#include "engine/world/Engine.h"
#include "support/PixelMeasures.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using engine::render::ImageFile;
using testing_support::luminance;

const fs::path kSheet = fs::path(HH_SOURCE_DIR) / "tests" / "game" / "render" / "IconSheet";

// The sheet's sprites by file name, in screen pixels at that size.
std::map<std::string, engine::UiRect> spriteRects(glm::ivec2 size) {
    engine::Engine engine;
    engine.setPrefs(engine::Prefs::inMemory());
    engine::SceneFolder folder;
    std::string error;
    EXPECT_TRUE(engine::SceneFolder::open(kSheet, folder, error)) << error;
    engine.scenes().setFolder(std::move(folder));
    engine::installPlatformSystems(engine, false);
    engine.system<engine::UiSystem>()->setScreenSize(glm::vec2(size));
    std::map<std::string, engine::UiRect> rects;
    if (!engine.scenes().loadSceneNow(0)) return rects;
    engine.step(1.0f / 60.0f);
    for (const engine::UiDrawRecord& record : engine::Ui::collectDrawList(engine.scenes()).records)
        if (record.kind == engine::UiDrawKind::Sprite) rects.emplace(record.resource, record.screenRect());
    engine.scenes().unloadAll();
    return rects;
}

ImageFile sheetAt(glm::ivec2 size) {
    const fs::path dir = fs::temp_directory_path() / ("hh-render-icons-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const fs::path shot = dir / "icons.png";
    const std::string command =
        std::string("\"") + HH_GAME_BINARY + "\" --data-dir \"" + dir.string() + "\" --scenes \"" +
        kSheet.string() + "\" --scene IconSheet --frames 2 --width " + std::to_string(size.x) + " --height " +
        std::to_string(size.y) + " --screenshot \"" + shot.string() + "\" --log-level error";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    std::string error;
    std::optional<ImageFile> image = ImageFile::load(shot.string(), error);
    fs::remove_all(dir);
    if (!image) ADD_FAILURE() << error;
    return image ? *image : ImageFile(size.x, size.y);
}

// The icons are drawn in the menu's cream over a dark grey backdrop.
bool bright(const ImageFile& image, glm::vec2 point) {
    return luminance(image, int(point.x), int(point.y)) > 150.0f;
}

float brightShare(const ImageFile& image, const engine::UiRect& rect) {
    int lit = 0, all = 0;
    for (int y = int(rect.min.y); y < int(rect.max.y); ++y)
        for (int x = int(rect.min.x); x < int(rect.max.x); ++x, ++all)
            lit += bright(image, {x, y});
    return all ? float(lit) / float(all) : 0.0f;
}

TEST(IconRender, EveryIconDrawsAsItsShapeAtDesktopAndPhoneSizes) {
    // Points of each icon, as fractions of its rect, where its shape is solid or cut away.
    const struct Spot {
        const char* icon;
        glm::vec2 at;
        bool solid;
    } spots[] = {
        {"hand.png", {0.5f, 0.66f}, true},     {"hand.png", {0.5f, 0.08f}, false},
        {"pause.png", {0.37f, 0.5f}, true},    {"pause.png", {0.5f, 0.5f}, false},
        {"torch.png", {0.36f, 0.5f}, true},    {"torch.png", {0.36f, 0.3f}, false},
        {"disc.png", {0.5f, 0.42f}, false},    {"disc.png", {0.3f, 0.5f}, true},
        {"padlock.png", {0.5f, 0.62f}, false}, {"padlock.png", {0.35f, 0.75f}, true},
        {"battery.png", {0.7f, 0.5f}, false},  {"battery_cell.png", {0.1f, 0.5f}, true},
    };
    for (const glm::ivec2 size : {glm::ivec2(1280, 720), glm::ivec2(2400, 1080)}) {
        SCOPED_TRACE(std::to_string(size.x) + " x " + std::to_string(size.y));
        const auto rects = spriteRects(size);
        ASSERT_EQ(rects.size(), 7u);
        const ImageFile image = sheetAt(size);
        ASSERT_EQ(image.width(), size.x);
        for (const auto& [icon, rect] : rects) {
            if (icon == "battery_cell.png") continue; // filled half way: its share is the fill's
            const float share = brightShare(image, rect);
            EXPECT_GT(share, 0.1f) << icon << " is not drawn";
            EXPECT_LT(share, 0.8f) << icon << " is drawn as a box";
        }
        for (const Spot& spot : spots) {
            const engine::UiRect& rect = rects.at(spot.icon);
            EXPECT_EQ(bright(image, rect.min + spot.at * rect.size()), spot.solid)
                << spot.icon << " at " << spot.at.x << ", " << spot.at.y;
        }
    }
}

} // namespace
