/*
 * Holds a small library scene, built once and turned into a frame on request. The constructor
 * fills the mesh and dust lists from one seeded generator, so the order of the building calls
 * decides which random value goes where. frame() copies those lists, adds cameras and lights
 * worked out from the time it is given, and passes the frame to addHud for the overlay. The shop's
 * model sits in the same mesh list, told apart by its layer bit. When the shop is shown, a second
 * camera draws it into a texture that the HUD places like any other image.
 */
#include "SampleRoom.h"

#include "engine/render/gl/ImageFile.h"

#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include <array>
#include <cmath>

using namespace engine::render;

namespace {

constexpr glm::vec3 kEye{0.4f, 1.6f, 4.6f};
constexpr glm::vec3 kLookAt{-0.6f, 1.25f, -6.0f};
constexpr glm::vec3 kShopModel{0.0f, -50.0f, 0.0f};
constexpr std::uint32_t kWorldLayer = 1u << 0;
// The main camera's mask is every bit but this one and the shop camera's is this bit alone, so a
// shop mesh left on the default layer would go to the wrong camera.
constexpr std::uint32_t kShopLayer = 1u << 5;

constexpr std::array<glm::vec3, 7> kLeather = {{{0.20f, 0.035f, 0.03f},
                                                {0.05f, 0.10f, 0.05f},
                                                {0.16f, 0.09f, 0.04f},
                                                {0.04f, 0.05f, 0.12f},
                                                {0.30f, 0.20f, 0.07f},
                                                {0.10f, 0.07f, 0.06f},
                                                {0.24f, 0.22f, 0.18f}}};
constexpr glm::vec3 kDarkWood{0.09f, 0.05f, 0.03f};
constexpr glm::vec3 kWood{0.20f, 0.12f, 0.06f};
constexpr glm::vec3 kWallpaper{0.17f, 0.13f, 0.10f};

// The calls multiply on the right, so a vertex is scaled first, then turned about the mesh's own
// centre, then moved. Scaling before the turn keeps `size` along the mesh's own axes.
glm::mat4 placed(glm::vec3 centre, glm::vec3 size, float yawRadians) {
    glm::mat4 model = glm::translate(glm::mat4(1.0f), centre);
    model = glm::rotate(model, yawRadians, glm::vec3(0.0f, 1.0f, 0.0f));
    return glm::scale(model, size);
}

MeshDraw drawOf(BuiltinMesh mesh, glm::mat4 model, glm::vec3 color, glm::vec3 emission = glm::vec3(0.0f),
                std::uint32_t layer = kWorldLayer) {
    return {MeshId::of(mesh), model, glm::vec4(color, 1.0f), emission, layer};
}

UiImage filled(UiImage image, TextureId texture, UiFill fill, float amount01) {
    image.texture = texture;
    image.fill = fill;
    image.fillAmount01 = amount01;
    return image;
}

UiText label(std::string text, glm::vec2 min, glm::vec2 max, float size, glm::vec4 color,
             TextAlign horizontal = TextAlign::Start, TextAlign vertical = TextAlign::Center) {
    return {std::move(text), min, max, size, color, horizontal, vertical};
}

// A soft ring, white with alpha, for the hold-to-interact progress around the crosshair.
ImageFile ringImage() {
    constexpr int side = 64;
    ImageFile image(side, side);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            // The half pixel samples pixel centres; r is 0 in the middle and 1 at the middle of a
            // side.
            const float r = glm::length(glm::vec2(x + 0.5f, y + 0.5f) - glm::vec2(side * 0.5f)) / (side * 0.5f);
            // Alpha peaks at r = 0.85 and fades to 0 at 0.73 and 0.97, so the ring ends before the
            // texture does. At r = 0.91 it is 1 - 0.06 / 0.12 = 0.5.
            const float alpha = glm::clamp(1.0f - std::abs(r - 0.85f) / 0.12f, 0.0f, 1.0f);
            std::uint8_t* p = image.rgba().data() + (y * side + x) * 4;
            // Clear pixels stay white too, so a filtered sample at the ring's edge takes in no
            // dark colour.
            p[0] = p[1] = p[2] = 255;
            p[3] = static_cast<std::uint8_t>(alpha * 255.0f);
        }
    return image;
}

} // namespace

SampleRoom::SampleRoom(GlRenderer& renderer) {
    buildRoom();
    buildFurniture();
    ring_ = renderer.createTexture(ringImage());
    // frame() uses 320 to 200 as the shop camera's aspect and addHud draws a panel of that size:
    // change the three together.
    shopPreview_ = renderer.createRenderTarget({320, 200});
}

// Counts boxes only: spheres, cylinders and other meshes are pushed straight to statics_ and stay
// out of boxCount().
void SampleRoom::addBox(glm::vec3 centre, glm::vec3 size, glm::vec3 color, float yawRadians) {
    statics_.push_back(drawOf(BuiltinMesh::Box, placed(centre, size, yawRadians), color));
    ++boxes_;
}

// `centre` is the middle of the shelf's foot, not of its volume: the sides rise from local y 0 to
// 2.4, and the back reaches local z -0.2.
void SampleRoom::addBookshelf(glm::vec3 centre, float yaw) {
    // Laid out facing local +Z, then turned to face the room.
    const glm::mat4 toRoom = glm::rotate(glm::translate(glm::mat4(1.0f), centre), yaw, glm::vec3(0, 1, 0));
    auto part = [&](glm::vec3 local, glm::vec3 size, glm::vec3 color, float tilt = 0.0f) {
        // The tilt comes after the move, so a leaning book turns about its own centre.
        glm::mat4 model = glm::translate(toRoom, local);
        model = glm::rotate(model, tilt, glm::vec3(0, 0, 1));
        statics_.push_back(drawOf(BuiltinMesh::Box, glm::scale(model, size), color));
        ++boxes_;
    };
    part({0.0f, 1.2f, -0.18f}, {2.0f, 2.4f, 0.04f}, kDarkWood * 0.8f);
    part({-0.975f, 1.2f, 0.0f}, {0.05f, 2.4f, 0.4f}, kDarkWood);
    part({0.975f, 1.2f, 0.0f}, {0.05f, 2.4f, 0.4f}, kDarkWood);
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    for (int level = 0; level < 6; ++level) {
        const float boardY = 0.06f + static_cast<float>(level) * 0.46f;
        part({0.0f, boardY, 0.0f}, {1.9f, 0.04f, 0.4f}, kDarkWood);
        // Six boards make five rows of books; the sixth, at 0.06 + 5 * 0.46 = 2.36, is the top and
        // stays bare.
        if (level == 5) break;
        float x = -0.93f;
        // An upright book started just under 0.9 is less than 0.065 wide, so it ends before 0.965,
        // inside the side board that spans 0.95 to 1.0.
        while (x < 0.9f) {
            // The width is drawn before the gap test, so a gap uses random values as well. Adding
            // or dropping a draw in this loop shifts the later shelves, the furniture and the
            // dust.
            const float width = 0.025f + 0.04f * unit(random_);
            if (unit(random_) < 0.06f) { // a gap where a book was taken
                x += 0.1f;
                continue;
            }
            const float height = 0.24f + 0.14f * unit(random_);
            const float depth = 0.22f + 0.08f * unit(random_);
            const glm::vec3 color = kLeather[random_() % kLeather.size()] * (0.7f + 0.6f * unit(random_));
            const float tilt = unit(random_) < 0.04f ? 0.25f : 0.0f;
            // Half the board's thickness, 0.02, puts the book on its top face: on the lowest board
            // a book 0.3 tall is centred at 0.06 + 0.02 + 0.15 = 0.23.
            part({x + width * 0.5f, boardY + 0.02f + height * 0.5f, 0.02f}, {width, height, depth}, color, tilt);
            x += width + 0.003f;
        }
    }
}

void SampleRoom::buildRoom() {
    std::uniform_real_distribution<float> shade(0.75f, 1.2f);
    // Sixty planks 0.2 wide, centred from -5.9 to 5.9, fill the floor from wall to wall. Their
    // tops lie at y = 0, the height the furniture is placed from.
    for (int plank = 0; plank < 60; ++plank)
        addBox({-5.9f + static_cast<float>(plank) * 0.2f, -0.025f, -2.0f}, {0.2f, 0.05f, 16.0f},
               kWood * 0.6f * shade(random_));
    addBox({0.0f, 3.05f, -2.0f}, {12.0f, 0.1f, 16.0f}, kDarkWood * 0.5f);
    for (int beam = 0; beam < 8; ++beam)
        addBox({0.0f, 2.9f, -9.0f + static_cast<float>(beam) * 2.0f}, {12.0f, 0.2f, 0.25f}, kDarkWood);
    addBox({-6.05f, 1.5f, -2.0f}, {0.1f, 3.0f, 16.0f}, kWallpaper);
    addBox({6.05f, 1.5f, -2.0f}, {0.1f, 3.0f, 16.0f}, kWallpaper);
    addBox({0.0f, 1.5f, -10.05f}, {12.0f, 3.0f, 0.1f}, kWallpaper);
    addBox({0.0f, 1.5f, 6.05f}, {12.0f, 3.0f, 0.1f}, kWallpaper);

    for (float z : {-8.0f, -5.9f, -3.8f, -1.7f, 0.4f, 2.5f}) addBookshelf({-5.78f, 0.0f, z}, glm::half_pi<float>());
    // The jump from -5.9 to 0.2 leaves the wall bare between z = -4.9 and -0.8, where the window
    // goes. The row on the end wall likewise leaves x from -1.5 to 1.5 for the door.
    for (float z : {-8.0f, -5.9f, 0.2f, 2.3f}) addBookshelf({5.78f, 0.0f, z}, -glm::half_pi<float>());
    for (float x : {-4.6f, -2.5f, 2.5f, 4.6f}) addBookshelf({x, 0.0f, -9.78f}, 0.0f);

    // The door at the end of the room, and the window with the moon behind it.
    addBox({0.0f, 1.05f, -9.96f}, {1.1f, 2.1f, 0.08f}, kWood * 0.7f);
    addBox({0.0f, 2.16f, -9.95f}, {1.3f, 0.12f, 0.12f}, kDarkWood);
    statics_.push_back(drawOf(BuiltinMesh::Sphere, placed({0.42f, 1.0f, -9.9f}, glm::vec3(0.07f), 0.0f),
                              {0.5f, 0.38f, 0.12f}));
    // A black surface with emission shows the same whatever light falls on it. It hangs 0.01 in
    // front of the wall's face at x = 6, so the two do not fight for depth.
    statics_.push_back(drawOf(BuiltinMesh::Quad, placed({5.99f, 1.7f, -3.0f}, {1.6f, 1.3f, 1.0f}, glm::half_pi<float>()),
                              glm::vec3(0.0f), {0.05f, 0.07f, 0.12f}));
    for (float dz : {-0.85f, 0.0f, 0.85f}) addBox({5.96f, 1.7f, -3.0f + dz}, {0.08f, 1.4f, 0.08f}, kDarkWood);
    for (float dy : {-0.68f, 0.68f}) addBox({5.96f, 1.7f + dy, -3.0f}, {0.08f, 0.08f, 1.8f}, kDarkWood);
}

void SampleRoom::buildFurniture() {
    // A reading table with a candle and a skull.
    addBox({-1.2f, 0.76f, -2.2f}, {1.6f, 0.06f, 0.9f}, kWood);
    for (float dx : {-0.72f, 0.72f})
        for (float dz : {-0.38f, 0.38f}) addBox({-1.2f + dx, 0.37f, -2.2f + dz}, {0.07f, 0.74f, 0.07f}, kDarkWood);
    statics_.push_back(drawOf(BuiltinMesh::Cylinder, placed({-0.8f, 0.87f, -2.1f}, {0.06f, 0.08f, 0.06f}, 0.0f),
                              {0.7f, 0.65f, 0.5f}, {0.05f, 0.03f, 0.01f}));
    // The candle's flame. Its light is a separate point light in frame(), placed 0.03 above this
    // centre, so move both together.
    statics_.push_back(drawOf(BuiltinMesh::Sphere, placed({-0.8f, 0.99f, -2.1f}, {0.03f, 0.06f, 0.03f}, 0.0f),
                              glm::vec3(0.0f), {4.0f, 2.0f, 0.6f}));
    statics_.push_back(drawOf(BuiltinMesh::Sphere, placed({-1.45f, 0.88f, -2.3f}, {0.17f, 0.19f, 0.21f}, 0.4f),
                              {0.55f, 0.5f, 0.42f}));
    // The lowest book's underside is at 0.81 - 0.02 = 0.79, the table's top. Steps of 0.045 for
    // books 0.04 thick leave a sliver between them.
    for (int book = 0; book < 4; ++book)
        addBox({-1.7f, 0.81f + 0.045f * static_cast<float>(book), -2.0f}, {0.32f, 0.04f, 0.24f},
               kLeather[book % kLeather.size()], 0.2f * static_cast<float>(book));
    // A chair pushed back from the table.
    addBox({-1.0f, 0.45f, -1.35f}, {0.45f, 0.05f, 0.45f}, kDarkWood);
    addBox({-1.0f, 0.9f, -1.13f}, {0.45f, 0.9f, 0.05f}, kDarkWood);
    for (float dx : {-0.2f, 0.2f})
        for (float dz : {-0.2f, 0.2f}) addBox({-1.0f + dx, 0.22f, -1.35f + dz}, {0.04f, 0.45f, 0.04f}, kDarkWood);

    // Crates stacked by the right wall.
    std::uniform_real_distribution<float> turn(-0.3f, 0.3f);
    // x, y, z is the centre and w the side. Crates on the floor have y at half of w; the third, at
    // 0.9, rests at the height of the 0.6 ones below it.
    const std::array<glm::vec4, 5> crates = {{{3.6f, 0.3f, -1.0f, 0.6f}, {4.3f, 0.3f, -1.2f, 0.6f},
                                              {3.9f, 0.9f, -1.1f, 0.6f}, {3.5f, 0.25f, -0.2f, 0.5f},
                                              {4.5f, 0.25f, -0.3f, 0.5f}}};
    for (const glm::vec4& crate : crates) addBox(glm::vec3(crate), glm::vec3(crate.w), kWood * 0.8f, turn(random_));

    // Something standing by the door, just inside the dark.
    statics_.push_back(drawOf(BuiltinMesh::Capsule, placed({1.3f, 0.95f, -9.0f}, {0.45f, 0.95f, 0.35f}, 0.0f),
                              {0.03f, 0.03f, 0.03f}));
    for (float dx : {-0.07f, 0.07f})
        statics_.push_back(drawOf(BuiltinMesh::Sphere, placed({1.3f + dx, 1.72f, -8.83f}, glm::vec3(0.035f), 0.0f),
                                  glm::vec3(0.0f), {0.9f, 0.05f, 0.02f}));

    // The torch on the shop's turntable, seen only by the shop camera.
    statics_.push_back(drawOf(BuiltinMesh::Cylinder, placed(kShopModel, {0.12f, 0.35f, 0.12f}, 0.0f),
                              {0.08f, 0.08f, 0.09f}, glm::vec3(0.0f), kShopLayer));
    statics_.push_back(drawOf(BuiltinMesh::Cylinder, placed(kShopModel + glm::vec3(0, 0.4f, 0), {0.18f, 0.08f, 0.18f}, 0.0f),
                              {0.5f, 0.4f, 0.2f}, glm::vec3(0.0f), kShopLayer));
    statics_.push_back(drawOf(BuiltinMesh::Sphere, placed(kShopModel + glm::vec3(0, 0.49f, 0), {0.3f, 0.04f, 0.3f}, 0.0f),
                              glm::vec3(0.0f), {1.5f, 1.4f, 1.0f}, kShopLayer));

    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    const glm::vec3 forward = glm::normalize(kLookAt - kEye);
    for (int i = 0; i < 90; ++i) {
        const float along = 1.2f + 4.0f * unit(random_);
        // The spread grows with distance, as a beam does: the cube that holds a speck is 0.68 wide
        // at 1.2 from the eye and 2.28 at 5.2.
        const glm::vec3 jitter = (glm::vec3(unit(random_), unit(random_), unit(random_)) - 0.5f) * (0.2f + along * 0.4f);
        dust_.push_back({kEye + forward * along + jitter, {0.45f, 0.4f, 0.33f, 0.12f + 0.2f * unit(random_)},
                         0.006f + 0.008f * unit(random_)});
    }
}

// Keeps nothing between calls, so the same size, time and flag describe the same frame.
RenderFrame SampleRoom::frame(glm::ivec2 drawableSize, float seconds, bool showShop) const {
    RenderFrame frame;
    const float aspect = static_cast<float>(drawableSize.x) / static_cast<float>(std::max(drawableSize.y, 1));
    frame.camera.view = glm::lookAt(kEye, kLookAt, glm::vec3(0, 1, 0));
    frame.camera.projection = glm::perspective(glm::radians(60.0f), aspect, 0.05f, 40.0f);
    frame.camera.cullingMask = ~kShopLayer;
    frame.ambient = glm::vec3(0.018f, 0.018f, 0.024f);
    frame.fog = {glm::vec3(0.0f), 3.0f, 15.0f};
    frame.meshes = statics_;
    frame.particles = dust_;

    // Two sines of unrelated speed hide the repeat. The sum stays between 0.93 and 1.07, and torch
    // and candle share it.
    const float flicker = 1.0f + 0.04f * std::sin(seconds * 23.0f) + 0.03f * std::sin(seconds * 7.3f);
    const glm::vec3 hand = kEye + glm::vec3(0.18f, -0.22f, 0.0f);
    // Aimed from the hand at the point the eye looks at, so the beam meets the centre of the view
    // there.
    frame.spotLights.push_back({hand, glm::normalize(kLookAt - hand), {1.0f, 0.86f, 0.68f}, 40.0f * flicker, 18.0f,
                                50.0f, 0.65f});
    frame.pointLights.push_back({{-0.8f, 1.02f, -2.1f}, {1.0f, 0.55f, 0.22f}, 1.6f * flicker, 5.0f});
    frame.pointLights.push_back({{5.3f, 1.9f, -3.0f}, {0.35f, 0.45f, 0.8f}, 0.9f, 6.0f});
    frame.pointLights.push_back({kShopModel + glm::vec3(0.6f, 0.9f, 1.0f), glm::vec3(1.0f), 2.5f, 4.0f});

    if (showShop) {
        CameraView shop;
        // The model stands still and the camera circles it at a radius of 1.1, once in about 6.3
        // seconds.
        const glm::vec3 shopEye = kShopModel + glm::vec3(std::sin(seconds) * 1.1f, 0.55f, std::cos(seconds) * 1.1f);
        shop.view = glm::lookAt(shopEye, kShopModel + glm::vec3(0, 0.15f, 0), glm::vec3(0, 1, 0));
        shop.projection = glm::perspective(glm::radians(40.0f), 320.0f / 200.0f, 0.05f, 10.0f);
        shop.clearColor = {0.02f, 0.015f, 0.01f, 1.0f};
        shop.cullingMask = kShopLayer;
        shop.target = shopPreview_;
        frame.textureCameras.push_back(shop);
    }
    addHud(frame, drawableSize, seconds, showShop);
    return frame;
}

void SampleRoom::addHud(RenderFrame& frame, glm::ivec2 drawableSize, float seconds, bool showShop) const {
    UiDrawList& ui = frame.ui;
    // Positions below are in canvas units, 720 of them from top to bottom. At 2400 x 1080 the
    // scale is 1.5 and w is 1600, so what hangs on the right edge is placed from w.
    ui.canvasScale = static_cast<float>(drawableSize.y) / 720.0f; // the canvas matches the height
    const float w = static_cast<float>(drawableSize.x) / ui.canvasScale;
    const float h = 720.0f;
    const glm::vec4 parchment{0.86f, 0.80f, 0.68f, 1.0f};

    ui.items.push_back(UiImage::solid({24, 24}, {470, 104}, {0.0f, 0.0f, 0.0f, 0.5f}));
    ui.items.push_back(label("Find the cellar key", {44, 30}, {460, 70}, 30.0f, parchment, TextAlign::Start,
                              TextAlign::Center));
    ui.items.push_back(label("Books pulled: 3 / 7", {44, 68}, {460, 98}, 20.0f, {0.6f, 0.57f, 0.5f, 1.0f},
                              TextAlign::Start, TextAlign::Center));

    ui.items.push_back(label("TORCH", {w - 284, 22}, {w - 24, 44}, 16.0f, {0.7f, 0.65f, 0.55f, 1.0f}, TextAlign::End));
    ui.items.push_back(UiImage::solid({w - 284, 48}, {w - 24, 62}, {0.05f, 0.05f, 0.05f, 0.7f}));
    ui.items.push_back(filled(UiImage::solid({w - 282, 50}, {w - 26, 60}, {0.85f, 0.62f, 0.2f, 0.9f}), {}, UiFill::Horizontal, 0.45f));

    const glm::vec2 centre(w * 0.5f, h * 0.5f);
    ui.items.push_back(UiImage::solid(centre - 3.0f, centre + 3.0f, {1.0f, 1.0f, 1.0f, 0.6f}));
    // Swings between 0.3 and 0.65, so the progress ring is seen partly filled.
    const float hold = 0.3f + 0.35f * (0.5f + 0.5f * std::sin(seconds * 1.5f));
    // The same ring twice: a dim whole one as the track, then a bright one filled radially over
    // it.
    ui.items.push_back(filled(UiImage::solid(centre - 30.0f, centre + 30.0f, {0.3f, 0.3f, 0.3f, 0.5f}), ring_, UiFill::None, 1.0f));
    ui.items.push_back(filled(UiImage::solid(centre - 30.0f, centre + 30.0f, {0.95f, 0.85f, 0.6f, 0.9f}), ring_, UiFill::Radial, hold));
    ui.items.push_back(label("Open", centre + glm::vec2(44, -18), centre + glm::vec2(244, 18), 26.0f, parchment,
                              TextAlign::Start, TextAlign::Center));

    const glm::vec2 buttonMin(w - 264, h - 116);
    const glm::vec2 buttonMax(w - 24, h - 36);
    // The rim is the larger rectangle showing 3 units around the smaller one, which counts on
    // items being drawn in list order.
    ui.items.push_back(UiImage::solid(buttonMin, buttonMax, {0.62f, 0.48f, 0.32f, 0.95f}));
    ui.items.push_back(UiImage::solid(buttonMin + 3.0f, buttonMax - 3.0f, {0.16f, 0.06f, 0.05f, 0.95f}));
    ui.items.push_back(label("OPEN DOOR", buttonMin, buttonMax, 28.0f, parchment, TextAlign::Center,
                              TextAlign::Center));

    ui.items.push_back(label("English · Русский · Ελληνικά · Français · Español · Deutsch · Türkçe",
                              {24, h - 52}, {w * 0.6f, h - 24}, 18.0f, {0.5f, 0.48f, 0.44f, 1.0f}, TextAlign::Start,
                              TextAlign::Center));

    if (showShop) {
        // 320 wide with a margin of 24 on the right, hence w - 344. The white tint leaves the
        // texture's colours as they are.
        const glm::vec2 min(w - 344, 90);
        ui.items.push_back(UiImage::solid(min - 3.0f, min + glm::vec2(320, 200) + 3.0f, {0.62f, 0.48f, 0.32f, 0.95f}));
        ui.items.push_back(filled(UiImage::solid(min, min + glm::vec2(320, 200), glm::vec4(1.0f)), shopPreview_, UiFill::None, 1.0f));
        ui.items.push_back(label("Brass torch · 120 coins", min + glm::vec2(0, 204), min + glm::vec2(320, 234), 20.0f,
                                  parchment, TextAlign::Center));
    }
}
