/*
 * Turns a UI draw list into textured screen-pixel quads and draws them over whatever framebuffer
 * is bound. Each draw rebuilds the vertex and batch lists on the CPU: images and glyphs both end
 * in addQuad, which appends six vertices and either extends the last batch or opens another. The
 * vertices then go up in one buffer and the batches are drawn in list order, so later items cover
 * earlier ones. Since depth testing is off, that order is the only layering, and batches must not
 * be sorted by shader or texture.
 */
#include "UiPass.h"

#include "ShaderSources.h"

#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <cstddef>
#include <utility>

namespace engine::render {
namespace {

constexpr float kWhole = 1.0f; // a radial fill of 1 or more shows the whole quad

// Records the buffer bound to GL_ARRAY_BUFFER at the time of the call, so both the vertex array
// and its buffer must be bound first. The offset is in bytes, passed as a pointer because GL's
// signature asks for one.
void attribute(GLuint location, GLint size, std::size_t offset, GLsizei stride) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, size, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offset));
}

} // namespace

// Needs a current GL context. Returns null as soon as one program fails to build, before the font
// is taken or its texture made.
std::unique_ptr<UiPass> UiPass::create(std::unique_ptr<FontAtlas> font, std::string& error) {
    auto pass = std::unique_ptr<UiPass>(new UiPass);
    const std::array<std::pair<const char*, const char*>, kShaderCount> fragments{{
        {"ui solid", shaders::kUiSolidFragment},
        {"ui sprite", shaders::kUiSpriteFragment},
        {"ui glyph", shaders::kUiGlyphFragment},
        {"ui radial", shaders::kUiRadialFragment},
    }};
    // Programs are stored in the table's order and later looked up by Shader value, so the two
    // orders must agree.
    for (std::size_t i = 0; i < kShaderCount; ++i) {
        pass->programs_[i] = GlProgram::build(fragments[i].first, shaders::kUiVertex, fragments[i].second, error);
        if (!pass->programs_[i]) return nullptr;
    }
    pass->font_ = std::move(font);

    glGenTextures(1, &pass->fontTexture_);
    glBindTexture(GL_TEXTURE_2D, pass->fontTexture_);
    // The atlas has one byte per texel and tightly packed rows. Under GL's default alignment of 4,
    // a row 5 texels wide would be read as 8 bytes and the glyphs would shear.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, pass->font_->width(), pass->font_->height(), 0, GL_RED,
                 GL_UNSIGNED_BYTE, pass->font_->pixels().data());
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);

    glGenVertexArrays(1, &pass->vertexArray_);
    glGenBuffers(1, &pass->vertexBuffer_);
    glBindVertexArray(pass->vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, pass->vertexBuffer_);
    constexpr GLsizei stride = sizeof(Vertex);
    attribute(0, 2, offsetof(Vertex, position), stride);
    attribute(1, 2, offsetof(Vertex, uv), stride);
    attribute(2, 4, offsetof(Vertex, color), stride);
    attribute(3, 4, offsetof(Vertex, style), stride);
    glBindVertexArray(0);
    return pass;
}

UiPass::~UiPass() {
    glDeleteTextures(1, &fontTexture_);
    glDeleteBuffers(1, &vertexBuffer_);
    glDeleteVertexArrays(1, &vertexArray_);
}

void UiPass::draw(const UiDrawList& list, glm::ivec2 screenSize, const UiTextureLookup& textures,
                  RenderStats& stats) {
    vertices_.clear();
    batches_.clear();
    // A zero or negative canvas scale counts as 1, which leaves positions as pixels.
    const float scale = list.canvasScale > 0.0f ? list.canvasScale : 1.0f;
    for (const UiItem& item : list.items) {
        if (const auto* image = std::get_if<UiImage>(&item)) addImage(*image, scale, textures);
        else addText(std::get<UiText>(item), scale);
    }
    if (vertices_.empty()) return;

    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha has its own factors so the target gathers coverage: a quad of alpha 0.5 over 0 leaves
    // 0.5, where the colour factors would leave 0.25.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // The font stays on unit 1 for the whole pass. Unit 0 must be made active last, because the
    // loop's glBindTexture acts on the active unit.
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, fontTexture_);
    glActiveTexture(GL_TEXTURE0);

    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)), vertices_.data(),
                 GL_STREAM_DRAW);
    for (std::size_t b = 0; b < batches_.size(); ++b) {
        const Batch& batch = batches_[b];
        if (b == 0 || batches_[b - 1].shader != batch.shader) useProgram(batch.shader, screenSize);
        glBindTexture(GL_TEXTURE_2D, batch.sprite);
        glDrawArrays(GL_TRIANGLES, batch.first, batch.count);
        ++stats.drawCalls;
    }
    stats.uiQuads += static_cast<int>(vertices_.size() / 6);
    glBindVertexArray(0);
    glEnable(GL_DEPTH_TEST);
}

// Uniforms belong to the program in use, so use() comes before they are set.
void UiPass::useProgram(Shader shader, glm::ivec2 screenSize) const {
    const GlProgram& program = *programs_[static_cast<std::size_t>(shader)];
    program.use();
    glUniform2f(program.uniform("uScreenSize"), static_cast<float>(screenSize.x), static_cast<float>(screenSize.y));
    glUniform1i(program.uniform("uSprite"), 0);
    glUniform1i(program.uniform("uFont"), 1);
}

void UiPass::addImage(const UiImage& image, float scale, const UiTextureLookup& textures) {
    glm::vec2 max = image.max;
    glm::vec2 uvMax(1.0f);
    float radial = kWhole;
    const float amount = std::clamp(image.fillAmount01, 0.0f, 1.0f);
    if (image.fill == UiFill::Horizontal) {
        if (amount <= 0.0f) return;
        // Position and texture coordinate shrink together, so the picture is cropped, not
        // squeezed: x from 100 to 300 at 0.25 ends at 150 and samples up to u 0.25.
        max.x = image.min.x + (image.max.x - image.min.x) * amount;
        uvMax.x = amount;
    } else if (image.fill == UiFill::Radial) {
        if (amount <= 0.0f) return;
        radial = amount;
    }
    const UiTexture texture = image.texture ? textures(image.texture) : UiTexture{};
    glm::vec2 uvMin(0.0f);
    // Swapping v puts 1 at the quad's top edge, turning a texture stored bottom row first upright.
    // The horizontal crop touches only u, so both can apply.
    if (texture.bottomUp) std::swap(uvMin.y, uvMax.y);
    addQuad(image.min * scale, max * scale, uvMin, uvMax, image.color, texture.name ? Look::Sprite : Look::Solid,
            radial, texture.name);
}

void UiPass::addText(const UiText& text, float scale) {
    // Scaled before layout, so glyphs are laid out at their final pixel size and their quads need
    // no further scaling.
    UiText scaled = text;
    scaled.min *= scale;
    scaled.max *= scale;
    scaled.sizePixels *= scale;
    for (const GlyphQuad& glyph : font_->layout(scaled))
        addQuad(glyph.min, glyph.max, glyph.uvMin, glyph.uvMax, text.color, Look::Glyph, kWhole, 0);
}

void UiPass::addQuad(glm::vec2 min, glm::vec2 max, glm::vec2 uvMin, glm::vec2 uvMax, glm::vec4 color, Look look,
                     float radialFill, GLuint sprite) {
    if (color.a <= 0.0f) return;
    // A partial fill takes the radial shader whatever the look, which then travels in the vertex
    // style. Otherwise the cast relies on Look and Shader numbering the looks alike.
    const Shader shader = radialFill < kWhole ? Shader::Radial : static_cast<Shader>(look);
    // Solid and glyph quads draw under any sprite binding, so only a new sprite or shader starts a batch.
    const bool needsSprite = look == Look::Sprite;
    // Radial quads of different looks can share a batch. A radial solid opens one with sprite 0, a
    // radial sprite 7 joins and sets it to 7, and a radial sprite 9 must open another.
    if (batches_.empty() || batches_.back().shader != shader ||
        (needsSprite && batches_.back().sprite != sprite && batches_.back().sprite != 0))
        batches_.push_back({shader, 0, static_cast<GLsizei>(vertices_.size()), 0});
    if (needsSprite) batches_.back().sprite = sprite;

    const float lookValue = static_cast<float>(look);
    // The raw u and v also go into the style, where the radial shader measures its angle from the
    // quad's centre: a fill of 0.25 keeps the top right quarter.
    auto corner = [&](float u, float v) {
        vertices_.push_back({glm::mix(min, max, glm::vec2(u, v)), glm::mix(uvMin, uvMax, glm::vec2(u, v)), color,
                             glm::vec4(lookValue, radialFill, u, v)});
    };
    corner(0, 0);
    corner(1, 0);
    corner(1, 1);
    corner(0, 0);
    corner(1, 1);
    corner(0, 1);
    batches_.back().count += 6;
}

} // namespace engine::render
