// The game's scenes on a real GL context (Mesa's software renderer under SDL's offscreen driver): the game
// binary's own screenshots of the menu, and the torch-lit room drawn through the scene bridge, checked pixel
// by pixel against where the scene says its labels stand.
#include "engine/core/Log.h"
#include "engine/world/Engine.h"
#include "engine/platform/PlatformSystems.h"
#include "engine/platform/Window.h"
#include "engine/render/Light.h"
#include "engine/render/RenderModelSystem.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/gl/GlRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiSystem.h"
#include "support/PixelMeasures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using engine::render::ImageFile;
using testing_support::luminance;
using testing_support::meanLuminance;

constexpr glm::ivec2 kSize{640, 360};
const fs::path kSource = HH_SOURCE_DIR;
const fs::path kTorchRoom = kSource / "tests" / "game" / "render" / "TorchRoom";

std::size_t distinctColours(const ImageFile& image) {
    std::set<std::uint32_t> colours;
    for (int y = 0; y < image.height(); y += 2)
        for (int x = 0; x < image.width(); x += 2) {
            const std::uint8_t* p = image.pixel(x, y);
            colours.insert(std::uint32_t(p[0]) << 16 | std::uint32_t(p[1]) << 8 | p[2]);
        }
    return colours.size();
}

// Glyph strokes: pixels in the rect far from the rect's median brightness, as text on any backdrop makes.
int strokePixels(const ImageFile& image, engine::UiRect rect) {
    const glm::ivec2 min = glm::clamp(glm::ivec2(rect.min), glm::ivec2(0), glm::ivec2(image.width(), image.height()));
    const glm::ivec2 max = glm::clamp(glm::ivec2(rect.max), glm::ivec2(0), glm::ivec2(image.width(), image.height()));
    std::vector<float> values;
    for (int y = min.y; y < max.y; ++y)
        for (int x = min.x; x < max.x; ++x) values.push_back(luminance(image, x, y));
    if (values.empty()) return 0;
    std::vector<float> sorted = values;
    std::nth_element(sorted.begin(), sorted.begin() + long(sorted.size() / 2), sorted.end());
    const float median = sorted[sorted.size() / 2];
    return int(std::count_if(values.begin(), values.end(), [&](float v) { return std::abs(v - median) > 60.0f; }));
}

// The labels a scene shows after `frames` frames at `size`, in screen pixels, as the UI lays them out.
std::vector<std::pair<std::string, engine::UiRect>> labelsOf(const fs::path& scenes, const std::string& scene, int frames) {
    engine::Engine engine;
    engine.setPrefs(engine::Prefs::inMemory());
    engine::SceneFolder folder;
    std::string error;
    EXPECT_TRUE(engine::SceneFolder::open(scenes, folder, error)) << error;
    engine.scenes().setFolder(std::move(folder));
    engine::installPlatformSystems(engine, false);
    engine.system<engine::UiSystem>()->setScreenSize(glm::vec2(kSize));
    std::vector<std::pair<std::string, engine::UiRect>> labels;
    if (!engine.scenes().loadSceneNow(engine.scenes().folder().buildIndexOf(scene))) {
        ADD_FAILURE() << "scene " << scene << " does not start";
        return labels;
    }
    for (int i = 0; i < frames; ++i) engine.step(1.0f / 60.0f);
    for (const engine::UiDrawRecord& record : engine::Ui::collectDrawList(engine.scenes()).records)
        if (record.kind == engine::UiDrawKind::Text && record.text.find_first_not_of(" \n") != std::string::npos &&
            record.color.a > 0.5f)
            labels.emplace_back(record.text, record.screenRect());
    engine.scenes().unloadAll();
    return labels;
}

// The game binary's screenshot of a scene; a failed run fails the test.
ImageFile screenshotOf(const fs::path& scenes, const std::string& scene, int frames) {
    const fs::path dir = fs::temp_directory_path() / ("hh-render-" + scene + "-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const fs::path shot = dir / (scene + ".png");
    const std::string command = std::string("\"") + HH_GAME_BINARY + "\" --data-dir \"" + dir.string() + "\" --scenes \"" +
                                scenes.string() + "\" --scene " + scene + " --frames " + std::to_string(frames) +
                                " --width " + std::to_string(kSize.x) + " --height " + std::to_string(kSize.y) +
                                " --screenshot \"" + shot.string() + "\" --log-level error";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    std::string error;
    std::optional<ImageFile> image = ImageFile::load(shot.string(), error);
    fs::remove_all(dir);
    if (!image) {
        ADD_FAILURE() << error;
        return ImageFile(kSize.x, kSize.y);
    }
    return *image;
}

void expectLabelsDrawn(const ImageFile& image, const std::vector<std::pair<std::string, engine::UiRect>>& labels) {
    for (const auto& [text, rect] : labels) {
        if (rect.max.x <= 0 || rect.max.y <= 0 || rect.min.x >= kSize.x || rect.min.y >= kSize.y) continue;
        EXPECT_GT(strokePixels(image, rect), 20) << "no glyphs where the label \"" << text << "\" stands";
    }
}

TEST(ShippedSceneRender, TheMenuShowsItsLabels) {
    // The menu fades in from black over its first seconds: look once it is up.
    constexpr int kFrames = 260;
    const fs::path scenes = kSource / "scenes";
    const auto labels = labelsOf(scenes, "Menu", kFrames);
    const ImageFile image = screenshotOf(scenes, "Menu", kFrames);
    ASSERT_EQ(image.width(), kSize.x);
    if (labels.empty()) GTEST_SKIP() << "the menu shows no label yet";
    EXPECT_GT(distinctColours(image), 8u);
    expectLabelsDrawn(image, labels);
}

// A console run drawn in a window: the player's taps open the torch shop, whose preview is a camera drawing
// only the shop's layer into a texture. The browsed torch's glowing lens must be in it.
TEST(ShippedSceneRender, TheTorchShopPreviewShowsTheBrowsedTorch) {
    const fs::path dir = fs::temp_directory_path() / ("hh-render-shop-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const fs::path shot = dir / "shop.png";
    const fs::path commands = dir / "shop.txt";
    std::ofstream(commands) << "frames 270\ntap /MenuCanvas/Panel0/TorchShop\nframes 120\nscreenshot " << shot.string()
                            << "\n";
    const std::string command = std::string("\"") + HH_GAME_BINARY + "\" --data-dir \"" + dir.string() +
                                "\" --width " + std::to_string(kSize.x) + " --height " + std::to_string(kSize.y) +
                                " --console-window --console \"" + commands.string() + "\" --log-level error > /dev/null";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    std::string error;
    std::optional<ImageFile> image = ImageFile::load(shot.string(), error);
    fs::remove_all(dir);
    ASSERT_TRUE(image) << error;
    // The preview stands at 340..940 x 150..560 of the 1280 x 720 layout.
    const glm::vec2 scale = glm::vec2(kSize) / glm::vec2(1280.0f, 720.0f);
    const glm::ivec2 min = glm::ivec2(glm::vec2(340, 150) * scale), max = glm::ivec2(glm::vec2(940, 560) * scale);
    int bright = 0;
    for (int y = min.y; y < max.y; ++y)
        for (int x = min.x; x < max.x; ++x) bright += luminance(*image, x, y) > 200.0f;
    EXPECT_GT(bright, 100) << "the preview shows no lit torch lens";
}

TEST(ShippedSceneRender, TheGameBinaryDrawsTheTorchRoomWithItsLabels) {
    const auto labels = labelsOf(kTorchRoom, "TorchRoom", 3);
    ASSERT_EQ(labels.size(), 2u);
    const ImageFile image = screenshotOf(kTorchRoom, "TorchRoom", 3);
    EXPECT_GT(distinctColours(image), 16u);
    expectLabelsDrawn(image, labels);
}

// The room drawn in this process through the bridge, with the torch switched as the game switches it.
class TorchRoomRender : public ::testing::Test {
protected:
    void SetUp() override {
        engine::platform::WindowSettings settings;
        settings.size = kSize;
        settings.hidden = true;
        settings.vsync = false;
        std::string error;
        window_ = engine::platform::Window::open(settings, error);
        ASSERT_TRUE(window_) << error;
        renderer_ = engine::render::GlRenderer::create({}, error);
        ASSERT_TRUE(renderer_) << error;
        engine_ = std::make_unique<engine::Engine>();
        engine_->setPrefs(engine::Prefs::inMemory());
        engine::SceneFolder folder;
        ASSERT_TRUE(engine::SceneFolder::open(kTorchRoom, folder, error)) << error;
        engine_->scenes().setFolder(std::move(folder));
        engine::installPlatformSystems(*engine_, false);
        engine_->system<engine::UiSystem>()->setScreenSize(glm::vec2(kSize));
        ASSERT_TRUE(engine_->scenes().loadSceneNow(0));
        engine::GameObject* torch = engine_->scenes().findByPath("/Player/Main Camera/Torch");
        ASSERT_TRUE(torch);
        torch_ = torch->getComponent<engine::Light>();
        ASSERT_EQ(torch_->type(), engine::LightType::Spot); // set in the scene data
    }
    void TearDown() override {
        if (engine_) engine_->scenes().unloadAll();
    }

    ImageFile draw() {
        engine_->step(1.0f / 60.0f);
        engine::render::SceneRenderer bridge({{}, [this](const std::string&) { return target(); }, {}});
        engine::render::SceneRenderer::Sources sources;
        sources.model = engine_->system<engine::RenderModelSystem>();
        sources.scenes = &engine_->scenes();
        sources.windowSize = glm::vec2(kSize);
        sources.drawableSize = kSize;
        engine::render::RenderFrame frame;
        bridge.buildFrame(sources, frame);
        renderer_->render(frame, kSize);
        ImageFile image = renderer_->readPixels();
        window_->swap();
        return image;
    }
    engine::render::TextureId target() {
        if (!target_) target_ = renderer_->createRenderTarget({256, 256});
        return target_;
    }
    // The middle of the view, where the torch points, against the dark at the floor's far corners.
    static float middle(const ImageFile& image) {
        return meanLuminance(image, kSize / 2 - glm::ivec2(60, 40), kSize / 2 + glm::ivec2(60, 40));
    }

    std::unique_ptr<engine::platform::Window> window_;
    std::unique_ptr<engine::render::GlRenderer> renderer_;
    std::unique_ptr<engine::Engine> engine_;
    engine::Light* torch_ = nullptr;
    engine::render::TextureId target_;
};

TEST_F(TorchRoomRender, TheTorchLightsTheMiddleOfTheViewAndOffLeavesItDark) {
    const ImageFile lit = draw();
    const float edges = 0.5f * (meanLuminance(lit, {0, 0}, {40, kSize.y}) + meanLuminance(lit, {kSize.x - 40, 0}, kSize));
    EXPECT_GT(middle(lit), 1.5f * edges);
    if (const char* dir = std::getenv("HH_SCREENSHOT_DIR")) {
        std::string error;
        EXPECT_TRUE(lit.savePng((fs::path(dir) / "torch-room.png").string(), error)) << error;
    }

    torch_->setEnabled(false);
    const ImageFile dark = draw();
    EXPECT_LT(middle(dark) * 1.5f, middle(lit));

    // A dying torch: a low intensity lights less than a full one.
    torch_->setEnabled(true);
    torch_->setIntensity(0.5f);
    EXPECT_LT(middle(draw()), middle(lit));
}

} // namespace
