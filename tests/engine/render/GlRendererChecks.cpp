// The renderer on a real GL context (Mesa's software renderer under SDL's offscreen driver): small frames
// read back and checked pixel by pixel.
#include "engine/platform/Window.h"
#include "engine/render/gl/GlRenderer.h"
#include "support/PixelMeasures.h"

#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <set>

using namespace engine::render;
using testing_support::luminance;
using testing_support::meanLuminance;

namespace {

// A quarter of the 1280 x 720 reference canvas: 180 / 720 = 0.25, so canvas coordinates divided by
// four are pixels in the tests below.
constexpr glm::ivec2 kSize{320, 180};
constexpr glm::vec3 kEye{0.0f, 1.5f, 4.0f};
// At the eye's height, so the view is level and looks straight along -Z; the middle of the picture
// falls on the axis x = 0, y = 1.5.
constexpr glm::vec3 kTarget{0.0f, 1.5f, -4.0f};

// Counts over a half-open rectangle: min is included, max is not. Three bytes of each pixel are
// compared, so a difference in alpha alone does not count.
int differingPixels(const ImageFile& a, const ImageFile& b, glm::ivec2 min, glm::ivec2 max) {
    int count = 0;
    for (int y = min.y; y < max.y; ++y)
        for (int x = min.x; x < max.x; ++x)
            if (std::memcmp(a.pixel(x, y), b.pixel(x, y), 3) != 0) ++count;
    return count;
}

// Scales first and translates second, so the size spreads around the centre and does not stretch
// the position. The mesh stays at its default, which the tests use as a box.
MeshDraw box(glm::vec3 centre, glm::vec3 size, glm::vec3 color) {
    MeshDraw draw;
    draw.model = glm::scale(glm::translate(glm::mat4(1.0f), centre), size);
    draw.color = glm::vec4(color, 1.0f);
    return draw;
}

UiImage rect(glm::vec2 min, glm::vec2 max, glm::vec4 color) {
    UiImage image;
    image.min = min;
    image.max = max;
    image.color = color;
    return image;
}

// A dark room: a floor, a back wall, a grid of crates, lit only by a torch from the eye.
RenderFrame darkRoom() {
    RenderFrame frame;
    frame.camera.view = glm::lookAt(kEye, kTarget, glm::vec3(0, 1, 0));
    frame.camera.projection = glm::perspective(glm::radians(60.0f), 16.0f / 9.0f, 0.05f, 30.0f);
    frame.ambient = glm::vec3(0.01f);
    frame.fog = {glm::vec3(0.0f), 6.0f, 20.0f};
    // Centred 0.05 below zero with a height of 0.1, which puts the top of the floor at y = 0.
    frame.meshes.push_back(box({0.0f, -0.05f, -2.0f}, {12.0f, 0.1f, 16.0f}, glm::vec3(0.3f, 0.22f, 0.15f)));
    frame.meshes.push_back(box({0.0f, 1.5f, -4.0f}, {12.0f, 3.0f, 0.2f}, glm::vec3(0.35f, 0.3f, 0.25f)));
    // Nine columns from x = -4.8 to 4.8 and three rows from z = -1 to -3, all in front of the back
    // wall at z = -4.
    for (int x = -4; x <= 4; ++x)
        for (int z = 0; z < 3; ++z)
            frame.meshes.push_back(box({x * 1.2f, 0.3f, -1.0f - z * 1.0f}, glm::vec3(0.5f), glm::vec3(0.4f, 0.25f, 0.1f)));
    SpotLight torch;
    torch.position = kEye;
    // The torch points down the line of sight, so its patch of light falls in the middle of the
    // picture and leaves the corners dark.
    torch.direction = glm::normalize(kTarget - kEye);
    torch.intensity = 30.0f;
    torch.coneDegrees = 40.0f;
    frame.spotLights.push_back(torch);
    frame.ui.canvasScale = static_cast<float>(kSize.y) / 720.0f;
    return frame;
}

class GlRendererChecks : public ::testing::Test {
protected:
    // One window and one renderer serve the whole suite, so a test that changes the renderer's
    // state has to put it back. A failure here only leaves its text in setUpError_; SetUp then
    // turns each test into a skip that shows it.
    static void SetUpTestSuite() {
        setenv("SDL_VIDEODRIVER", "offscreen", 0); // no X server needed; an explicit choice wins
        engine::platform::WindowSettings settings;
        settings.size = kSize;
        settings.hidden = true;
        settings.vsync = false;
        window_ = engine::platform::Window::open(settings, setUpError_);
        // The renderer needs the GL context that comes with the window. Without a window it is not
        // tried, and the window's own error is kept.
        if (window_) renderer_ = GlRenderer::create({}, setUpError_);
    }
    static void TearDownTestSuite() {
        // The renderer goes first, because its GL objects have to be released while the window's
        // context still exists.
        renderer_.reset();
        window_.reset();
    }
    void SetUp() override {
        if (!renderer_) GTEST_SKIP() << "no OpenGL 3.3 context here: " << setUpError_;
    }

    static ImageFile draw(const RenderFrame& frame) {
        renderer_->render(frame, kSize);
        // Read before the swap, since the contents of the back buffer are undefined after it.
        ImageFile image = renderer_->readPixels();
        window_->swap();
        return image;
    }

    static inline std::unique_ptr<engine::platform::Window> window_;
    static inline std::unique_ptr<GlRenderer> renderer_;
    static inline std::string setUpError_;
};

} // namespace

TEST_F(GlRendererChecks, TorchLightsTheMiddleOfADarkRoom) {
    const ImageFile lit = draw(darkRoom());
    ASSERT_EQ(lit.width(), kSize.x);
    ASSERT_EQ(lit.height(), kSize.y);

    std::set<std::uint32_t> colours;
    for (int y = 0; y < lit.height(); y += 3)
        for (int x = 0; x < lit.width(); x += 3) {
            const std::uint8_t* p = lit.pixel(x, y);
            // Packs the three colour bytes into one number so that the set counts distinct
            // colours.
            colours.insert(p[0] << 16 | p[1] << 8 | p[2]);
        }
    EXPECT_GT(colours.size(), 20u) << "the frame is (nearly) one colour";

    // A quarter is 80 x 45 pixels. The centre patch spans half of that to each side of (160, 90),
    // columns 120..199 and rows 68..111; each corner patch is 40 x 22 pixels.
    const glm::ivec2 quarter = kSize / 4;
    const float centre = meanLuminance(lit, kSize / 2 - quarter / 2, kSize / 2 + quarter / 2);
    const float corners = (meanLuminance(lit, {0, 0}, quarter / 2) +
                           meanLuminance(lit, {kSize.x - quarter.x / 2, 0}, {kSize.x, quarter.y / 2}) +
                           meanLuminance(lit, {0, kSize.y - quarter.y / 2}, {quarter.x / 2, kSize.y}) +
                           meanLuminance(lit, kSize - quarter / 2, kSize)) / 4.0f;
    EXPECT_GT(centre, 40.0f);
    EXPECT_GT(centre, corners * 3.0f);

    // The same room with only its faint ambient light, which shows that the brightness of the
    // centre comes from the torch.
    RenderFrame torchOff = darkRoom();
    torchOff.spotLights.clear();
    EXPECT_LT(meanLuminance(draw(torchOff), kSize / 2 - quarter / 2, kSize / 2 + quarter / 2), centre * 0.25f);
}

TEST_F(GlRendererChecks, EveryCountOfLightsLightsTheRoom) {
    RenderFrame unlit = darkRoom();
    unlit.spotLights.clear();
    // Leaves out a quarter of the frame at each side: the measured part runs from (80, 45) to
    // (240, 135).
    const glm::ivec2 middle(kSize / 4);
    const float dark = meanLuminance(draw(unlit), middle, kSize - middle);
    // Goes through each pair of counts up to both limits, because a light may work alone and fail
    // beside the other kind. The pair 0 + 0 is skipped, being the unlit room that the others are
    // compared with.
    for (std::size_t points = 0; points <= RenderFrame::kMaxPointLights; ++points)
        for (std::size_t spots = 0; spots <= RenderFrame::kMaxSpotLights; ++spots) {
            if (points + spots == 0) continue;
            RenderFrame frame = darkRoom();
            const SpotLight torch = frame.spotLights[0];
            // Copies of one torch at one place are enough here, since only the number of lights
            // matters.
            frame.spotLights.assign(spots, torch);
            for (std::size_t i = 0; i < points; ++i)
                frame.pointLights.push_back({{float(i) - 4.0f, 1.5f, -3.0f}, glm::vec3(1.0f), 2.0f, 6.0f});
            EXPECT_GT(meanLuminance(draw(frame), middle, kSize - middle), dark + 2.0f)
                << points << " point and " << spots << " spot lights";
        }
}

TEST_F(GlRendererChecks, TextShowsInsideItsLabel) {
    RenderFrame frame = darkRoom();
    const ImageFile without = draw(frame);
    // In canvas pixels: the frame is 1280 x 720 reference pixels at a quarter scale.
    frame.ui.items.push_back(UiText{"Find the key", {40, 40}, {640, 120}, 48.0f, glm::vec4(1.0f),
                                    TextAlign::Start, TextAlign::Center});
    const ImageFile with = draw(frame);

    // The label's canvas rectangle at a quarter scale: (40, 40) to (640, 120) becomes (10, 10) to
    // (160, 30).
    const glm::ivec2 labelMin(10, 10);
    const glm::ivec2 labelMax(160, 30);
    EXPECT_GT(differingPixels(without, with, labelMin, labelMax), 150);
    // Covers the full width from row 40 down, ten rows below the label's lower edge.
    EXPECT_EQ(differingPixels(without, with, {0, 40}, kSize), 0) << "text drew outside its label";
}

TEST_F(GlRendererChecks, OutwardFacesShowThroughAMirroringView) {
    // The engine's world is left-handed, so its cameras' views mirror Z. The same room laid out mirrored
    // and seen through a mirroring view must look the same: faces culled from the back, not the front.
    RenderFrame frame = darkRoom();
    const ImageFile plain = draw(frame);
    const glm::vec3 flipZ(1.0f, 1.0f, -1.0f);
    // Column 3 of the matrix holds the translation. Only the place of a box is mirrored; the box
    // is symmetric, so its own shape and winding can stay.
    for (MeshDraw& mesh : frame.meshes) mesh.model[3].z = -mesh.model[3].z;
    frame.spotLights[0].position *= flipZ;
    frame.spotLights[0].direction *= flipZ;
    // The flip in the view undoes the mirrored layout, so the picture should match, but its
    // determinant is -1 and reverses the winding of each triangle on screen. A renderer with a
    // fixed front face would then cull the wrong sides.
    frame.camera.view = frame.camera.view * glm::scale(glm::mat4(1.0f), flipZ);
    const ImageFile mirrored = draw(frame);
    const glm::ivec2 middle(kSize / 4);
    // Mean brightness is compared, not single pixels, which leaves room for small rasterising
    // differences.
    EXPECT_NEAR(meanLuminance(mirrored, middle, kSize - middle), meanLuminance(plain, middle, kSize - middle), 1.0f);
}

TEST_F(GlRendererChecks, CullingMaskHidesOtherLayers) {
    RenderFrame frame = darkRoom();
    const ImageFile before = draw(frame);
    // A black surface that shows only its emission, so its brightness does not hang on the torch.
    // It stands about 3.5 units from the eye, nearer than the fog's start at 6.
    MeshDraw glowing = box({0.0f, 1.5f, 0.0f}, glm::vec3(1.0f), glm::vec3(0.0f));
    glowing.emission = glm::vec3(1.0f);
    glowing.layerBit = 1u << 4;
    frame.meshes.push_back(glowing);
    // All bits but bit 4, so the room is still drawn and only the glowing box is left out.
    frame.camera.cullingMask = ~(1u << 4);
    EXPECT_EQ(differingPixels(before, draw(frame), {0, 0}, kSize), 0);
    frame.camera.cullingMask = ~0u;
    EXPECT_GT(differingPixels(before, draw(frame), {0, 0}, kSize), 500);
}

TEST_F(GlRendererChecks, RenderTargetShowsItsCameraUprightInAUiImage) {
    RenderFrame frame;
    frame.camera.clearColor = glm::vec4(0.0f, 0.0f, 0.0f, 1.0f);
    frame.ui.canvasScale = static_cast<float>(kSize.y) / 720.0f;
    // The shop camera sees a glowing box in the upper half of its view, on a layer the main camera skips.
    MeshDraw glowing = box({0.0f, 0.5f, -3.0f}, {4.0f, 1.0f, 0.1f}, glm::vec3(0.0f));
    glowing.emission = glm::vec3(1.0f, 0.0f, 0.0f);
    glowing.layerBit = 1u << 3;
    frame.meshes.push_back(glowing);
    frame.camera.cullingMask = ~(1u << 3);

    CameraView shop;
    shop.view = glm::lookAt(glm::vec3(0.0f), glm::vec3(0, 0, -1), glm::vec3(0, 1, 0));
    shop.projection = glm::perspective(glm::radians(60.0f), 1.0f, 0.1f, 10.0f);
    shop.cullingMask = 1u << 3;
    // Square, to match the aspect ratio of 1.0 in the projection above.
    shop.target = renderer_->createRenderTarget({64, 64});
    frame.textureCameras.push_back(shop);
    // At a quarter scale the preview covers pixels 0..179 both ways, the left part of the screen.
    // Probes at (90, 60) and (90, 150) thus fall in its upper and lower halves, and (250, 60) lies
    // outside it. A picture drawn upside down would swap the first two results.
    UiImage preview = rect({0, 0}, {720, 720}, glm::vec4(1.0f));
    preview.texture = shop.target;
    frame.ui.items.push_back(preview);

    const ImageFile image = draw(frame);
    // The picture has already been read back, so the target is no longer needed.
    renderer_->destroyTexture(shop.target);
    EXPECT_GT(image.pixel(90, 60)[0], 200) << "the glowing box belongs in the top half";
    EXPECT_LT(image.pixel(90, 150)[0], 20);
    EXPECT_LT(image.pixel(250, 60)[0], 20) << "the main camera must not see the shop's layer";
}

TEST_F(GlRendererChecks, RenderTargetOffScreenIsNotDrawn) {
    RenderFrame frame = darkRoom();
    CameraView shop = frame.camera;
    shop.target = renderer_->createRenderTarget({64, 64});
    frame.textureCameras.push_back(shop);
    // The texture camera is in the frame for both draws, and only the UI item that shows its
    // target is added for the second. The panel itself may cost one draw call, so the count has to
    // grow by more than one to prove that the camera's meshes were drawn.
    draw(frame);
    const int hidden = renderer_->stats().drawCalls;
    UiImage preview = rect({0, 0}, {100, 100}, glm::vec4(1.0f));
    preview.texture = shop.target;
    frame.ui.items.push_back(preview);
    draw(frame);
    const int shown = renderer_->stats().drawCalls;
    renderer_->destroyTexture(shop.target);
    EXPECT_GT(shown, hidden + 1) << "the shown target's camera draws its meshes too";
}

TEST_F(GlRendererChecks, LowerRenderScaleKeepsTheLookAndASharpUi) {
    RenderFrame frame = darkRoom();
    // A white panel whose edges fall between the pixels of the half-size 3D view.
    frame.ui.items.push_back(rect({36, 36}, {404, 204}, glm::vec4(1.0f)));
    const ImageFile full = draw(frame);
    renderer_->setRenderScale(0.5f);
    const ImageFile half = draw(frame);
    // Put back before the ASSERT lines, which leave the test when they fail and would pass the
    // half scale on to the next one.
    renderer_->setRenderScale(1.0f);

    // The picture read back keeps the window's size whatever the scale of the 3D view.
    ASSERT_EQ(half.width(), kSize.x);
    ASSERT_EQ(half.height(), kSize.y);
    const glm::ivec2 middle(kSize / 4);
    EXPECT_NEAR(meanLuminance(half, middle, kSize - middle), meanLuminance(full, middle, kSize - middle), 3.0f);
    EXPECT_GT(meanLuminance(half, kSize / 2 - kSize / 8, kSize / 2 + kSize / 8), 40.0f) << "the torch went out";
    // The panel covers canvas pixels 36..404 x 36..204, screen pixels 9..101 x 9..51 at this size.
    EXPECT_EQ(differingPixels(full, half, {9, 9}, {101, 51}), 0) << "the UI must draw at full resolution";
    // The corner pixels pin the edges: 36 / 4 = 9 is the first white column and row, and 404 / 4 =
    // 101 is the first column past the panel. UI drawn at half size and enlarged would blur these.
    EXPECT_EQ(half.pixel(9, 9)[0], 255);
    EXPECT_LT(half.pixel(8, 9)[0], 100);
    EXPECT_EQ(half.pixel(100, 50)[0], 255);
    EXPECT_LT(half.pixel(101, 50)[0], 100);
}

TEST_F(GlRendererChecks, FillsShowTheirShareOfTheRectangle) {
    struct Case {
        UiFill fill;
        float amount;
        glm::ivec2 shown;
        glm::ivec2 hidden;
    };
    // A white square from (40, 40) to (140, 140) in screen pixels; the probes sit inside it.
    const Case cases[] = {
        {UiFill::Horizontal, 0.5f, {60, 90}, {120, 90}},
        {UiFill::Radial, 0.25f, {120, 60}, {60, 60}},  // a quarter clockwise from twelve: the top right
        {UiFill::Radial, 0.75f, {60, 120}, {60, 60}},  // three quarters: all but the top left
        {UiFill::None, 0.0f, {60, 60}, {200, 90}},     // the amount only counts for a fill
    };
    for (const Case& c : cases) {
        RenderFrame frame;
        // At a quarter scale this is the 100-pixel square from (40, 40). A horizontal fill of 0.5
        // ends at x = 40 + 50 = 90, so the probe at 60 is white and the one at 120 is not. For the
        // row without a fill, the hidden probe at (200, 90) lies outside the square.
        UiImage image = rect({160, 160}, {560, 560}, glm::vec4(1.0f));
        image.fill = c.fill;
        image.fillAmount01 = c.amount;
        frame.ui.canvasScale = 0.25f;
        frame.ui.items.push_back(image);
        const ImageFile shot = draw(frame);
        EXPECT_GT(shot.pixel(c.shown.x, c.shown.y)[0], 250) << static_cast<int>(c.fill) << " " << c.amount;
        EXPECT_LT(shot.pixel(c.hidden.x, c.hidden.y)[0], 5) << static_cast<int>(c.fill) << " " << c.amount;
    }
}

TEST_F(GlRendererChecks, ScreenshotsWriteThePictureOrSayWhyNot) {
    const auto path = (std::filesystem::temp_directory_path() / "hh-render-shot.png").string();
    // Rendered directly, not through the draw helper, because that swaps at its end, and both the
    // screenshot and the comparison picture have to be taken before the swap.
    renderer_->render(darkRoom(), kSize);
    std::string error;
    ASSERT_TRUE(renderer_->saveScreenshot(path, error)) << error;
    const ImageFile expected = renderer_->readPixels();
    window_->swap();
    const auto written = ImageFile::load(path, error);
    ASSERT_TRUE(written) << error;
    EXPECT_EQ(written->rgba(), expected.rgba());
    std::filesystem::remove(path);

    const std::string unwritable = "/nonexistent-dir/shot.png";
    // Besides returning false, the failure has to name the path, so that a user can tell which
    // file could not be written.
    EXPECT_FALSE(renderer_->saveScreenshot(unwritable, error));
    EXPECT_NE(error.find(unwritable), std::string::npos) << error;
}

TEST_F(GlRendererChecks, TexturesThatCannotLoadNameTheirFile) {
    std::string error;
    EXPECT_FALSE(renderer_->loadTexture("/nonexistent/sprite.png", error));
    EXPECT_NE(error.find("/nonexistent/sprite.png"), std::string::npos) << error;
}

TEST_F(GlRendererChecks, UploadedMeshesDrawLikeBuiltOnes) {
    MeshData square;
    const glm::vec3 n(0, 0, 1);
    // The corners run counter-clockwise as seen from +Z, the side the normals point to and the
    // side the eye is on. Listed the other way round, the square would count as a back face. The
    // two triangles share the diagonal from corner 0 to corner 2.
    square.vertices = {{{-0.5f, -0.5f, 0}, n}, {{0.5f, -0.5f, 0}, n}, {{0.5f, 0.5f, 0}, n}, {{-0.5f, 0.5f, 0}, n}};
    square.indices = {0, 1, 2, 0, 2, 3};
    RenderFrame frame;
    // Two units ahead of the eye on its axis, so the square covers the middle pixel. The emission
    // gives it full green without a light.
    MeshDraw draw = box({0.0f, 1.5f, 2.0f}, glm::vec3(1.0f), glm::vec3(0.0f));
    draw.mesh = renderer_->createMesh(square);
    draw.emission = glm::vec3(0.0f, 1.0f, 0.0f);
    frame.camera = darkRoom().camera;
    frame.meshes.push_back(draw);
    // Qualified, because the local variable draw hides the helper of the same name.
    EXPECT_GT(GlRendererChecks::draw(frame).pixel(kSize.x / 2, kSize.y / 2)[1], 250);
}

// A wall seen square on under an even light: plain, it is one colour; textured with light and dark
// stripes, it shows them, at the same size on a wall twice as long (the picture is laid in metres).
TEST_F(GlRendererChecks, TexturedSurfacesShowTheirPictureInMetres) {
    ImageFile stripes(64, 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            // Rows follow each other without gaps, four bytes to a pixel, so pixel (x, y) starts
            // at byte (y * 64 + x) * 4.
            std::uint8_t* p = stripes.rgba().data() + (std::size_t(y) * 64 + std::size_t(x)) * 4;
            // The left half of the picture is white and the right half dark, which becomes upright
            // stripes when it repeats along the wall.
            p[0] = p[1] = p[2] = x < 32 ? 255 : 64;
            p[3] = 255;
        }
    const TextureId texture = renderer_->createTexture(stripes);
    // Takes away everything that could shade the wall unevenly: no torch, a strong ambient light,
    // and fog that starts at 50 while the wall's face is about 8 from the eye. Any variation left
    // over comes from the texture.
    auto wall = [&](float length, TextureId surface) {
        RenderFrame frame = darkRoom();
        frame.spotLights.clear();
        frame.ambient = glm::vec3(0.6f);
        frame.fog = {glm::vec3(0.0f), 50.0f, 60.0f};
        frame.meshes = {box({0.0f, 1.5f, -4.0f}, {length, 3.0f, 0.2f}, glm::vec3(0.8f))};
        frame.meshes[0].texture = surface;
        return draw(frame);
    };
    const glm::ivec2 min{80, 80};
    const glm::ivec2 max{240, 100};
    auto shades = [&](const ImageFile& image) {
        std::set<int> seen;
        // Sorts the luminance along the middle row into bands of 16 levels, so that distinct
        // shades are counted and not each small difference.
        for (int x = min.x; x < max.x; ++x) seen.insert(int(luminance(image, x, kSize.y / 2)) / 16);
        return seen.size();
    };

    const ImageFile plain = wall(12.0f, {});
    const ImageFile textured = wall(12.0f, texture);
    EXPECT_EQ(shades(plain), 1u);
    EXPECT_GE(shades(textured), 2u);
    // The region is 160 x 20 = 3200 pixels, so more than 1066 have to differ.
    EXPECT_GT(differingPixels(plain, textured, min, max), (max.x - min.x) * (max.y - min.y) / 3);
    // Both walls are centred on x = 0 and overfill this region. A picture stretched to the wall's
    // length would have stripes twice as wide on the longer one, and the pixels would differ.
    EXPECT_EQ(differingPixels(textured, wall(24.0f, texture), min, max), 0);
    renderer_->destroyTexture(texture);
}

namespace {

// A crate at arm's length and, 34 m down the view, far past the fog's end, a bigger one with a lamp beside
// it: whatever lights it, the far crate can only show the fog colour.
RenderFrame foggedView(glm::vec4 clearColor, bool farCrate) {
    RenderFrame frame;
    frame.camera.view = glm::lookAt(kEye, kTarget, glm::vec3(0, 1, 0));
    // The far plane is at 100, not at 30 as in the dark room. The far crate must be inside the
    // view volume, or clipping would hide it and the test would say nothing about fog.
    frame.camera.projection = glm::perspective(glm::radians(60.0f), 16.0f / 9.0f, 0.05f, 100.0f);
    frame.camera.clearColor = clearColor;
    frame.ambient = glm::vec3(0.05f);
    frame.fog = {glm::vec3(0.02f, 0.02f, 0.03f), 2.0f, 10.0f};
    frame.meshes.push_back(box({-1.0f, 1.2f, 1.5f}, glm::vec3(0.6f), glm::vec3(0.6f, 0.4f, 0.2f)));
    frame.pointLights.push_back({{-0.5f, 1.8f, 2.5f}, glm::vec3(1.0f), 2.0f, 4.0f});
    if (farCrate) {
        frame.meshes.push_back(box({0.0f, 1.5f, -30.0f}, glm::vec3(3.0f), glm::vec3(0.9f)));
        frame.pointLights.push_back({{0.0f, 1.5f, -27.0f}, glm::vec3(1.0f), 50.0f, 4.0f});
    }
    return frame;
}

int channelOf(float linear) { return int(std::lround(255.0f * std::pow(linear, 1.0f / 2.2f))); }

} // namespace

// A surface wholly past the fog's end shows the fog colour, lit or not. Where the view's background looks
// the same (opaque, and within one 8-bit step of the fog colour) it is left out and the picture is unchanged;
// against any other background it still stands there, a silhouette in the fog colour.
TEST_F(GlRendererChecks, SurfacesPastTheFogShowItsColourOrAreLeftOut) {
    // Read from the built frame, so that the expected colour follows the fog set there.
    const glm::vec3 fog = foggedView({}, false).fog.color;
    // By the curve of channelOf, the navy sky is about (0, 0, 31) against (43, 43, 52) for the
    // fog, far more than one step apart, so the crate has to be drawn. The third row has the fog's
    // colour but an alpha of 0.5: leaving the crate out there would leave a hole in the texture's
    // alpha.
    const struct {
        const char* background;
        glm::vec4 clearColor;
        bool drawn;
    } cases[] = {
        {"the fog colour", glm::vec4(fog, 1.0f), false},
        {"a navy sky", {0.0f, 0.0f, 0.01f, 1.0f}, true},
        {"the fog colour, see-through (a camera drawing into a texture)", glm::vec4(fog, 0.5f), true},
    };
    const glm::ivec2 middle = kSize / 2;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.background);
        const ImageFile without = draw(foggedView(c.clearColor, false));
        // Taken right after its own draw, because the next one replaces the statistics.
        const int instancesWithout = renderer_->stats().meshInstances;
        const ImageFile with = draw(foggedView(c.clearColor, true));
        const int instancesWith = renderer_->stats().meshInstances;
        if (!c.drawn) {
            EXPECT_EQ(instancesWith, instancesWithout);
            EXPECT_EQ(differingPixels(without, with, {0, 0}, kSize), 0);
            continue;
        }
        // Exactly one more: the far crate is a mesh instance, while the lamp beside it is not.
        EXPECT_EQ(instancesWith, instancesWithout + 1);
        // The far crate is centred on the line of sight, so this block of 5 x 5 pixels lies wholly
        // on it. One step of tolerance allows for rounding.
        for (int y = middle.y - 2; y <= middle.y + 2; ++y)
            for (int x = middle.x - 2; x <= middle.x + 2; ++x) {
                const std::uint8_t* p = with.pixel(x, y);
                EXPECT_NEAR(p[0], channelOf(fog.r), 1) << x << ", " << y;
                EXPECT_NEAR(p[1], channelOf(fog.g), 1) << x << ", " << y;
                EXPECT_NEAR(p[2], channelOf(fog.b), 1) << x << ", " << y;
            }
    }
    // The region is 8 x 8 = 64 pixels, of which more than 40 have to change when the crate is
    // added.
    EXPECT_GT(differingPixels(draw(foggedView(cases[1].clearColor, false)), draw(foggedView(cases[1].clearColor, true)),
                              middle - glm::ivec2(4), middle + glm::ivec2(4)),
              40)
        << "against the sky the far crate is a silhouette";
}

// A light that misses the middle of a long wall but reaches its end, or a torch whose cone catches only the
// wall's near edge, lights it there: whatever the renderer leaves out, it never judges a surface by its middle.
TEST_F(GlRendererChecks, LightsReachSurfacesWhoseMiddleTheyMiss) {
    // The first wall runs from x = -2 to 22 with its middle at 10; the lamp at x = -1 is 11 away
    // from that middle but only 0.5 in front of the wall's face. The second runs from x = 2 to 10.
    // Seen from the torch, its lit point at x = 2.6 is about 15 degrees off the axis and its
    // middle at x = 6 about 31, so a test of the middle alone would drop the torch.
    const struct {
        const char* light;
        MeshDraw wall;
        glm::vec3 litPoint; // on the wall's face, where the light falls
        PointLight point;
        bool torch;
    } cases[] = {
        {"a lamp by the end of a long wall", box({10.0f, 1.5f, -4.0f}, {24.0f, 3.0f, 0.2f}, glm::vec3(0.6f)),
         {-1.0f, 1.5f, -3.9f}, {{-1.0f, 1.5f, -3.4f}, glm::vec3(1.0f), 3.0f, 2.0f}, false},
        {"the torch's cone over a wall's near edge", box({6.0f, 1.5f, -6.0f}, {8.0f, 3.0f, 0.2f}, glm::vec3(0.6f)),
         {2.6f, 1.5f, -5.9f}, {glm::vec3(0.0f), glm::vec3(0.0f), 0.0f, 0.0f}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.light);
        RenderFrame frame = darkRoom();
        frame.meshes = {c.wall};
        frame.spotLights.clear();
        const ImageFile dark = draw(frame);
        // The torch row does not use its point light, which is all zeros only to fill the field.
        if (c.torch) frame.spotLights = darkRoom().spotLights;
        else frame.pointLights = {c.point};
        const ImageFile lit = draw(frame);
        const glm::vec3 window = glm::project(c.litPoint, frame.camera.view, frame.camera.projection,
                                              glm::vec4(0.0f, 0.0f, float(kSize.x), float(kSize.y)));
        // glm::project counts Y from the bottom of the window, while the rows of the picture run
        // from the top, so Y is turned round.
        const glm::ivec2 at(int(window.x), kSize.y - 1 - int(window.y));
        // The patch measured next reaches 3 pixels to each side, so the point has to keep that
        // distance from the borders, or pixels outside the picture would be read.
        ASSERT_TRUE(at.x >= 3 && at.y >= 3 && at.x < kSize.x - 3 && at.y < kSize.y - 3) << at.x << ", " << at.y;
        EXPECT_GT(meanLuminance(lit, at - glm::ivec2(3), at + glm::ivec2(3)),
                  meanLuminance(dark, at - glm::ivec2(3), at + glm::ivec2(3)) + 10.0f);
    }
}
