/*
 * Builds whole render frames from a small scene and checks what the bridge between engine and
 * renderer puts into them. The fixture installs the render model and the UI, and gives the bridge
 * callbacks that turn texture names into numbers, so no image file is needed. Each test sets up
 * cameras, boxes, lights or UI elements, calls build, and reads the frame's cameras, meshes,
 * lights, fog, ambient and UI items. A frame is a snapshot: after changing the scene, a test has
 * to call build again to see the effect.
 */
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderModelSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/SceneRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <map>
#include <variant>

namespace {

using engine::render::RenderFrame;
using engine::render::SceneRenderer;
using engine::render::TextureId;
using engine::render::UiImage;
using engine::render::UiText;

// Layer numbers serve as bit positions in masks and in a mesh's layerBit: layer 8 is 1 << 8 = 256,
// layer 9 is 512 and layer 11 is 2048.
constexpr int kPlayerLayer = 8;
constexpr int kEnemyLayer = 9;
constexpr int kShopLayer = 11;

// A scene with the render model and the UI, and a bridge whose textures are numbered by name as asked for.
class SceneRendererTest : public testing_support::EngineFixture {
protected:
    // The prefixes keep a sprite, a camera target and a surface of the same name apart, and let a
    // test see which callback was asked. The third callback stays empty, which leaves the bridge
    // without a way to load mesh files.
    SceneRendererTest()
        : model_(engine::render::install(*engine_)), ui_(engine::ui::install(*engine_)),
          bridge_({[this](const std::string& name) { return textureOf("sprite:" + name); },
                   [this](const std::string& name) { return textureOf("target:" + name); },
                   {},
                   [this](const std::string& file) { return textureOf("surface:" + file); }}) {}

    TextureId textureOf(const std::string& key) {
        // A new key gets the map's size plus one, a known key keeps its number: the first two
        // names become 1 and 2, and asking for the first again gives 1. No name gets 0, so a real
        // texture can't be mistaken for none.
        auto [it, added] = textures_.try_emplace(key, TextureId{std::uint32_t(textures_.size() + 1)});
        return it->second;
    }

    engine::Camera& camera(const char* name, glm::vec3 position, float depth = 0.0f) {
        engine::GameObject& object = make(name);
        object.transform().setPosition(position);
        auto& cam = object.addComponent<engine::Camera>();
        cam.setDepth(depth);
        return cam;
    }

    engine::GameObject& box(const char* name, int layer, engine::Transform* parent = nullptr) {
        engine::GameObject& object = make(name, parent);
        object.setLayer(layer);
        object.addComponent<engine::MeshRenderer>();
        return object;
    }

    engine::Light& light(const char* name, engine::LightType type, glm::vec3 position,
                         engine::Transform* parent = nullptr) {
        engine::GameObject& object = make(name, parent);
        object.transform().setPosition(position);
        auto& lamp = object.addComponent<engine::Light>();
        lamp.setType(type);
        return lamp;
    }

    // Makes the element a child of the canvas and places it by two corners, top left and bottom
    // right, in window units.
    engine::GameObject& element(const char* name, engine::GameObject& canvas, engine::UiRect rect) {
        engine::GameObject& object = make(name, &canvas.transform());
        object.addComponent<engine::RectTransform>().setTopLeftRect(rect);
        return object;
    }

    RenderFrame build(glm::vec2 window = {1280, 720}, glm::ivec2 drawable = {1280, 720}) {
        // The UI gets the same window size as the bridge, before the frame is built. Otherwise
        // layout and conversion to pixels would work from different sizes.
        ui_.setScreenSize(window);
        SceneRenderer::Sources sources;
        sources.model = &model_;
        sources.scenes = &engine_->scenes();
        sources.windowSize = window;
        sources.drawableSize = drawable;
        RenderFrame frame;
        bridge_.buildFrame(sources, frame);
        return frame;
    }

    // UI items share one list of variants. This copies out those of one type in list order, so
    // indexes in the tests count only that type.
    template <class T> static std::vector<T> itemsOf(const RenderFrame& frame) {
        std::vector<T> found;
        for (const auto& item : frame.ui.items)
            if (const T* typed = std::get_if<T>(&item)) found.push_back(*typed);
        return found;
    }

    engine::RenderModelSystem& model_;
    engine::UiSystem& ui_;
    // Declared before the bridge, so the map is built before it and destroyed after it; the
    // bridge's callbacks write into this map.
    std::map<std::string, TextureId> textures_;
    SceneRenderer bridge_;
};

TEST_F(SceneRendererTest, ScreenCameraAndTextureCamerasSeeTheirLayersOnly) {
    engine::Camera& screen = camera("Main Camera", {0, 1.6f, 0}, 1.0f);
    screen.setCullingMask(engine::CullingMask::of({0, kPlayerLayer}));
    screen.setBackgroundColor({0.1f, 0.0f, 0.0f, 1.0f});
    engine::Camera& shop = camera("Shop Camera", {0, -50, 0}, 5.0f);
    shop.setCullingMask(engine::CullingMask::of({kShopLayer}));
    shop.setTargetTexture("TorchPreview");
    box("Wall", 0);
    box("Hands", kPlayerLayer);
    box("Enemy", kEnemyLayer);
    box("Torch Model", kShopLayer);

    const RenderFrame frame = build({1280, 720}, {1280, 720});

    // The deeper shop camera draws into its texture and never takes the screen.
    EXPECT_EQ(frame.camera.view, screen.viewMatrix());
    // The aspect ratio comes from the size passed to build, 1280 / 720, or about 1.78.
    EXPECT_EQ(frame.camera.projection, screen.projectionMatrix(1280.0f / 720.0f));
    EXPECT_EQ(frame.camera.clearColor, glm::vec4(0.1f, 0.0f, 0.0f, 1.0f));
    EXPECT_EQ(frame.camera.cullingMask, screen.cullingMask().bits);
    ASSERT_EQ(frame.textureCameras.size(), 1u);
    EXPECT_EQ(frame.textureCameras[0].target, textures_.at("target:TorchPreview"));
    EXPECT_EQ(frame.textureCameras[0].cullingMask, 1u << kShopLayer);

    std::vector<std::uint32_t> layers;
    for (const auto& mesh : frame.meshes) layers.push_back(mesh.layerBit);
    std::sort(layers.begin(), layers.end());
    // One mesh list serves both cameras, so it holds what either mask lets through: bits 1, 256
    // and 2048. The enemy on layer 9 (512) is in neither mask and is left out.
    EXPECT_EQ(layers, (std::vector<std::uint32_t>{1u, 1u << kPlayerLayer, 1u << kShopLayer}));
}

TEST_F(SceneRendererTest, WithNoCameraNothingOfTheSceneIsDrawn) {
    box("Wall", 0);
    light("Lamp", engine::LightType::Point, {0, 2, 0});
    const RenderFrame frame = build();
    EXPECT_TRUE(frame.meshes.empty());
    EXPECT_TRUE(frame.pointLights.empty());
}

TEST_F(SceneRendererTest, MeshesKeepTheirMaterialColoursAndTheirPlaceInTheWorld) {
    camera("Main Camera", {0, 1.6f, 0});
    engine::GameObject& crate = box("Crate", 0);
    crate.transform().setPosition({1, 2, 3});
    auto& renderer = *crate.getComponent<engine::MeshRenderer>();
    renderer.setMesh(engine::MeshRef::builtin(engine::MeshShape::Sphere));
    renderer.material().setColor({0.3f, 0.2f, 0.1f, 1.0f});
    renderer.material().setColor(engine::Material::kEmissionColor, {2.0f, 1.0f, 0.5f, 1.0f});
    box("Chair", 0).getComponent<engine::MeshRenderer>()->setMesh(engine::MeshRef::fromFile("models/chair.obj"));

    const RenderFrame frame = build();

    // No mesh file loader was given: the chair is left out rather than drawn as something else.
    ASSERT_EQ(frame.meshes.size(), 1u);
    const auto& mesh = frame.meshes[0];
    EXPECT_EQ(mesh.mesh, engine::render::MeshId::of(engine::render::BuiltinMesh::Sphere));
    EXPECT_EQ(mesh.color, glm::vec4(0.3f, 0.2f, 0.1f, 1.0f));
    // Emission loses its alpha on the way into the frame but keeps values above 1, such as the red
    // of 2.
    EXPECT_EQ(mesh.emission, glm::vec3(2.0f, 1.0f, 0.5f));
    EXPECT_EQ(glm::vec3(mesh.model[3]), glm::vec3(1, 2, 3));
}

TEST_F(SceneRendererTest, MeshesCarryTheirMaterialsTextureOrNone) {
    camera("Main Camera", {0, 1.6f, 0});
    box("Floor", 0).getComponent<engine::MeshRenderer>()->material().setTexture("wood.png");
    box("Wall", 0).getComponent<engine::MeshRenderer>()->material().setTexture("plaster.png");
    box("Plain", 0);
    box("More Floor", 0).getComponent<engine::MeshRenderer>()->material().setTexture("wood.png");

    const RenderFrame frame = build();

    ASSERT_EQ(frame.meshes.size(), 4u);
    // Asking again returns the number handed out during build. Had the bridge not asked for this
    // name, a new number would come out here and the comparison would fail.
    EXPECT_EQ(frame.meshes[0].texture, textureOf("surface:wood.png"));
    EXPECT_EQ(frame.meshes[1].texture, textureOf("surface:plaster.png"));
    EXPECT_FALSE(frame.meshes[2].texture);
    // Two boxes with the same file share one texture number.
    EXPECT_EQ(frame.meshes[3].texture, frame.meshes[0].texture);
}

TEST_F(SceneRendererTest, TheSceneSettingsSetTheFogAndAmbientUntilTheyGo) {
    camera("Main Camera", {0, 1.6f, 0});
    // A default Look supplies the expected built-in values, so the test holds even when those
    // defaults are retuned.
    const SceneRenderer::Look look;
    // Each call makes another object with its own settings, alike except for where the fog ends.
    // That distance tells which settings are in force.
    auto settings = [this](const char* name, float fogEnd) -> engine::RenderSettings& {
        auto& made = make(name).addComponent<engine::RenderSettings>();
        made.setAmbientColor({0.01f, 0.02f, 0.03f, 1.0f});
        made.setFogColor({0.0f, 0.01f, 0.02f, 1.0f});
        made.setFogStart(1.5f);
        made.setFogEnd(fogEnd);
        return made;
    };

    EXPECT_EQ(build().fog.endMetres, look.fog.endMetres);
    engine::RenderSettings& house = settings("House Mood", 9.0f);
    RenderFrame frame = build();
    EXPECT_EQ(frame.ambient, glm::vec3(0.01f, 0.02f, 0.03f));
    EXPECT_EQ(frame.fog.color, glm::vec3(0.0f, 0.01f, 0.02f));
    EXPECT_EQ(frame.fog.startMetres, 1.5f);
    EXPECT_EQ(frame.fog.endMetres, 9.0f);

    // A directional light still lifts the scene's ambient, as it lifts the built-in one.
    light("Moon", engine::LightType::Directional, {0, 10, 0}).setColor({1.0f, 0.0f, 0.0f, 1.0f});
    // The moon's red is 1, so it adds exactly directionalFill to the 0.01 from the settings.
    EXPECT_FLOAT_EQ(build().ambient.r, 0.01f + look.directionalFill);

    // The settings enabled last win; when they go, the earlier ones come back, then the built-in look.
    engine::RenderSettings& cellar = settings("Cellar Mood", 5.0f);
    EXPECT_EQ(build().fog.endMetres, 5.0f);
    // Switching off and on again makes the house the last one enabled, so its 9 beats the cellar's
    // 5 although the cellar was made later.
    house.setEnabled(false);
    house.setEnabled(true);
    EXPECT_EQ(build().fog.endMetres, 9.0f);
    house.setEnabled(false);
    // Deactivating the object must count just like disabling the component. With both settings
    // gone, the built-in fog returns.
    cellar.gameObject().setActive(false);
    EXPECT_EQ(build().fog.endMetres, look.fog.endMetres);
    EXPECT_EQ(build().fog.startMetres, look.fog.startMetres);
}

TEST_F(SceneRendererTest, TheTorchUnderTheScreenCameraComesBeforeEveryOtherSpot) {
    engine::Camera& screen = camera("Main Camera", {0, 1.6f, 0});
    // These five are made before the torch, so plain creation order would put it sixth. Only its
    // place under the screen camera can bring it to the front.
    for (int i = 0; i < 5; ++i) light("Wall Spot", engine::LightType::Spot, {float(i), 3, 0});
    engine::Light& torch = light("Torch", engine::LightType::Spot, {0.2f, 1.4f, 0.1f}, &screen.transform());
    torch.setSpotAngle(50.0f);
    torch.setIntensity(3.0f);
    torch.setColor({1.0f, 0.9f, 0.7f, 1.0f});
    engine::Light& candle = light("Candle", engine::LightType::Point, {2, 1, 3});
    candle.setRange(4.0f);
    light("Moon", engine::LightType::Directional, {0, 10, 0}).setColor({0.2f, 0.2f, 0.4f, 1.0f});

    const RenderFrame frame = build();

    // All six spots stay in the frame: putting the torch first must not push another one out.
    ASSERT_EQ(frame.spotLights.size(), 6u);
    const auto& spot = frame.spotLights.front();
    EXPECT_EQ(spot.position, torch.transform().position());
    EXPECT_EQ(spot.direction, torch.transform().forward());
    EXPECT_EQ(spot.coneDegrees, 50.0f);
    EXPECT_EQ(spot.intensity, 3.0f);
    EXPECT_EQ(spot.color, glm::vec3(1.0f, 0.9f, 0.7f));
    ASSERT_EQ(frame.pointLights.size(), 1u);
    EXPECT_EQ(frame.pointLights[0].rangeMetres, 4.0f);
    // The moon only lifts the dark a little: a blue tinge over the dim ambient.
    EXPECT_GT(frame.ambient.b, frame.ambient.r);
    // The moon's own blue is 0.4, so the ambient has to stay below half of that.
    EXPECT_LT(frame.ambient.b, 0.2f);

    // Switching the torch off takes it out of the frame.
    torch.setEnabled(false);
    // The five wall spots remain.
    EXPECT_EQ(build().spotLights.size(), 5u);
}

TEST_F(SceneRendererTest, UiGoesToDrawablePixelsWithItsTexturesResolved) {
    // No camera is made in this test: unlike meshes and lights, UI items reach the frame without
    // one.
    engine::GameObject& canvas = make("Canvas");
    canvas.addComponent<engine::Canvas>();
    auto& label = element("Label", canvas, {{100, 50}, {500, 110}}).addComponent<engine::Text>();
    label.text = "Play";
    label.fontSize = 30;
    label.alignment = engine::TextAnchor::MiddleCenter;
    auto& icon = element("Icon", canvas, {{10, 10}, {74, 74}}).addComponent<engine::Image>();
    icon.sprite = "hand_open.png";
    icon.type = engine::ImageType::Filled;
    icon.fillMethod = engine::FillMethod::Radial360;
    icon.setFillAmount(0.25f);
    // This image names a texture, not a sprite, so it must be resolved through the camera target
    // callback.
    element("Preview", canvas, {{900, 100}, {1200, 300}}).addComponent<engine::Image>().texture = "TorchPreview";

    // A high-DPI window: 1280 x 720 units drawn on 2560 x 1440 pixels.
    const RenderFrame frame = build({1280, 720}, {2560, 1440});

    const auto texts = itemsOf<UiText>(frame);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, "Play");
    // Two pixels per unit: the label's corners (100, 50) and (500, 110) become (200, 100) and
    // (1000, 220), and its font size goes from 30 to 60.
    EXPECT_EQ(texts[0].min, glm::vec2(200, 100));
    EXPECT_EQ(texts[0].max, glm::vec2(1000, 220));
    EXPECT_EQ(texts[0].sizePixels, 60.0f);
    // The single MiddleCenter anchor is split into one alignment per axis.
    EXPECT_EQ(texts[0].horizontal, engine::render::TextAlign::Center);
    EXPECT_EQ(texts[0].vertical, engine::render::TextAlign::Center);

    const auto images = itemsOf<UiImage>(frame);
    ASSERT_EQ(images.size(), 2u);
    EXPECT_EQ(images[0].texture, textures_.at("sprite:hand_open.png"));
    EXPECT_EQ(images[0].fill, engine::render::UiFill::Radial);
    // A fill amount is a fraction of the image, so it isn't scaled by the pixel ratio, while the
    // corner below goes from 74 to 148.
    EXPECT_EQ(images[0].fillAmount01, 0.25f);
    EXPECT_EQ(images[0].max, glm::vec2(148, 148));
    // The UI image and a camera drawing into "TorchPreview" share one texture.
    EXPECT_EQ(images[1].texture, textures_.at("target:TorchPreview"));
    // The pixel ratio of 2 is already in the corners and sizes; canvasScale stays 1 and must not
    // repeat it.
    EXPECT_EQ(frame.ui.canvasScale, 1.0f);
}

} // namespace
