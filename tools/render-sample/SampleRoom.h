#pragma once

#include "engine/render/gl/GlRenderer.h"
#include "engine/render/gl/RenderFrame.h"

#include <glm/glm.hpp>

#include <random>

// A dark library lit by the player's torch: bookshelves full of books along the walls, crates, a table with
// a candle, moonlight through a window, dust in the beam, and the HUD over it. A few thousand boxes, the
// size of a chapter of the house.
class SampleRoom {
public:
    explicit SampleRoom(engine::render::GlRenderer& renderer);

    // The frame at `seconds` into the run: the candle and the torch flicker a little.
    // With `showShop`, a corner panel shows the shop's turntable camera through a render target.
    engine::render::RenderFrame frame(glm::ivec2 drawableSize, float seconds, bool showShop) const;
    std::size_t boxCount() const { return boxes_; }

private:
    void addBox(glm::vec3 centre, glm::vec3 size, glm::vec3 color, float yawRadians = 0.0f);
    void addBookshelf(glm::vec3 centre, float yawRadians);
    void buildRoom();
    void buildFurniture();
    void addHud(engine::render::RenderFrame& frame, glm::ivec2 drawableSize, float seconds, bool showShop) const;

    std::vector<engine::render::MeshDraw> statics_;
    std::vector<engine::render::Particle> dust_;
    engine::render::TextureId ring_;
    engine::render::TextureId shopPreview_;
    std::size_t boxes_ = 0;
    std::mt19937 random_{7};
};
