#pragma once

#include "engine/render/gl/ImageFile.h"
#include "engine/render/gl/MeshData.h"
#include "engine/render/gl/RenderFrame.h"

#include <glm/glm.hpp>

#include <memory>
#include <string>
#include <string_view>

namespace engine::render {

struct GlRendererSettings {
    std::string fontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    float fontBakePixels = 40.0f; // glyphs are baked once at this size and scaled for the others
    // The 3D view is drawn at this share of the screen's width and height and stretched to fill it; the UI
    // always draws at full resolution. Below 1 it trades sharpness for fill rate (a software rasteriser
    // pays for every lit pixel).
    float renderScale = 1.0f;
};

// What the last render() did, for benchmarks and the console.
struct RenderStats {
    int drawCalls = 0;
    int meshInstances = 0;
    int uiQuads = 0;
};

// Draws RenderFrames with OpenGL 3.3 core. Create it with the context current (Window makes one), use it on
// that thread only, and destroy it before the context goes. Draws of one mesh are instanced, so a house of
// thousands of boxes is a handful of draw calls; lighting is computed in linear light and encoded to sRGB on
// output. A texture camera draws only in frames whose UI shows its target.
class GlRenderer {
public:
    // Nothing when the context is not 3.3 core or a shader or the font fails; `error` says which.
    static std::unique_ptr<GlRenderer> create(const GlRendererSettings& settings, std::string& error);
    ~GlRenderer();
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    // Draws into the current framebuffer, `drawableSize` pixels, leaving the back buffer ready to swap.
    void render(const RenderFrame& frame, glm::ivec2 drawableSize);
    const RenderStats& stats() const;
    // Clamped to [0.1, 1]; takes effect from the next render().
    void setRenderScale(float scale);
    float renderScale() const;

    MeshId createMesh(const MeshData& mesh);
    // None when the file cannot be read; `error` names it.
    TextureId loadTexture(const std::string& path, std::string& error);
    TextureId createTexture(const ImageFile& image);
    // A colour texture a CameraView can draw into and a UiImage can show.
    TextureId createRenderTarget(glm::ivec2 size);
    void destroyTexture(TextureId texture);

    // The size a label takes at `sizePixels`, in the same units, wrapped at `wrapWidth` when above zero.
    glm::vec2 measureText(std::string_view utf8, float sizePixels, float wrapWidth = 0.0f) const;

    // The last rendered picture, read from the back buffer (call before the swap).
    ImageFile readPixels() const;
    bool saveScreenshot(const std::string& path, std::string& error) const;

private:
    struct Impl;
    explicit GlRenderer(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

} // namespace engine::render
