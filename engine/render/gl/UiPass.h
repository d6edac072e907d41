#pragma once

#include "engine/render/gl/GlRenderer.h"

#include "FontAtlas.h"
#include "GlProgram.h"

#include <array>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine::render {

// How the UI pass samples a texture: its GL name, and whether its rows run bottom-up (a render target).
struct UiTexture {
    GLuint name = 0;
    bool bottomUp = false;
};
using UiTextureLookup = std::function<UiTexture(TextureId)>;

// The UI above the 3D view: every rectangle and glyph as screen-pixel quads, drawn in order in as few
// batches as their shaders and sprite textures allow, then the fade. Invisible quads are left out.
class UiPass {
public:
    static std::unique_ptr<UiPass> create(std::unique_ptr<FontAtlas> font, std::string& error);
    ~UiPass();
    UiPass(const UiPass&) = delete;
    UiPass& operator=(const UiPass&) = delete;

    void draw(const UiDrawList& list, glm::ivec2 screenSize, const UiTextureLookup& textures, RenderStats& stats);
    const FontAtlas& font() const { return *font_; }

private:
    struct Vertex {
        glm::vec2 position;
        glm::vec2 uv;
        glm::vec4 color;
        glm::vec4 style;
    };
    enum class Look { Solid = 0, Sprite = 1, Glyph = 2 };
    // The fragment shader a quad needs: one per look, and one for partial radial fills of any look.
    enum class Shader { Solid = 0, Sprite = 1, Glyph = 2, Radial = 3 }; // the first three match Look
    static constexpr std::size_t kShaderCount = 4;
    struct Batch {
        Shader shader;
        GLuint sprite;
        GLsizei first;
        GLsizei count;
    };

    UiPass() = default;
    void useProgram(Shader shader, glm::ivec2 screenSize) const;
    void addImage(const UiImage& image, float scale, const UiTextureLookup& textures);
    void addText(const UiText& text, float scale);
    void addQuad(glm::vec2 min, glm::vec2 max, glm::vec2 uvMin, glm::vec2 uvMax, glm::vec4 color, Look look,
                 float radialFill, GLuint sprite);

    std::unique_ptr<FontAtlas> font_;
    std::array<std::unique_ptr<GlProgram>, kShaderCount> programs_;
    GLuint fontTexture_ = 0;
    GLuint vertexArray_ = 0;
    GLuint vertexBuffer_ = 0;
    std::vector<Vertex> vertices_;
    std::vector<Batch> batches_;
};

} // namespace engine::render
