/*
 * Draws a whole frame: first the cameras that render into textures, then the main camera, then the
 * UI on top at full screen resolution. The main view goes straight to the screen or, at a lower
 * render scale, into a smaller target that is then stretched over it. Meshes and lights are left
 * to ScenePass and sprites and text to UiPass; the state kept here is the texture table, the
 * scaled target and the frame's statistics. Everything, the destructor included, issues GL calls,
 * so the context must be current.
 */
#include "engine/render/gl/GlRenderer.h"

#include "ScenePass.h"
#include "ShaderSources.h"
#include "UiPass.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <variant>

namespace engine::render {
namespace {

// A texture and, for a render target, the framebuffer that draws into it.
struct TextureEntry {
    GLuint texture = 0;
    // Stays 0 for a loaded image; a nonzero value is what marks an entry as a render target.
    GLuint framebuffer = 0;
    GLuint depth = 0;
    glm::ivec2 size{0};
};

// Applies the 2.2 power curve to the colour and leaves alpha linear: a channel of 0.5 becomes
// about 0.73. Values outside 0..1 are clamped first, since a negative base has no real power.
glm::vec4 encodeSrgb(glm::vec4 linear) {
    const glm::vec3 encoded = glm::pow(glm::clamp(glm::vec3(linear), 0.0f, 1.0f), glm::vec3(1.0f / 2.2f));
    return {encoded, linear.a};
}

// A colour texture with a depth buffer, and the framebuffer that draws into both.
TextureEntry makeTarget(glm::ivec2 size) {
    TextureEntry entry;
    // A zero-sized attachment would leave the framebuffer incomplete, so each side is at least one
    // pixel.
    entry.size = glm::max(size, glm::ivec2(1));
    glGenTextures(1, &entry.texture);
    glBindTexture(GL_TEXTURE_2D, entry.texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, entry.size.x, entry.size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // Only level 0 exists, and GL's default minifying filter expects mipmaps: without this line
    // the texture would be incomplete and could not be sampled.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glGenRenderbuffers(1, &entry.depth);
    glBindRenderbuffer(GL_RENDERBUFFER, entry.depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, entry.size.x, entry.size.y);
    glGenFramebuffers(1, &entry.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, entry.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, entry.texture, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, entry.depth);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return entry;
}

// Frees the GL objects but leaves the entry's names as they were, so the caller must overwrite or
// erase the entry afterwards.
void release(const TextureEntry& entry) {
    glDeleteTextures(1, &entry.texture);
    if (entry.framebuffer) glDeleteFramebuffers(1, &entry.framebuffer);
    if (entry.depth) glDeleteRenderbuffers(1, &entry.depth);
}

constexpr float kSmallestRenderScale = 0.1f;

bool uiShows(const UiDrawList& ui, TextureId texture) {
    return std::any_of(ui.items.begin(), ui.items.end(), [texture](const UiItem& item) {
        const auto* image = std::get_if<UiImage>(&item);
        return image && image->texture == texture;
    });
}

// No shader runs for a clear, so the linear colour is encoded here on the CPU.
void clearTo(glm::vec4 linearColor) {
    const glm::vec4 c = encodeSrgb(linearColor);
    glClearColor(c.r, c.g, c.b, c.a);
    // glClear honours the depth mask: with depth writes off, the old depth would survive the
    // clear.
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

} // namespace

struct GlRenderer::Impl {
    std::unique_ptr<ScenePass> scene;
    std::unique_ptr<UiPass> ui;
    std::unordered_map<std::uint32_t, TextureEntry> textures;
    RenderStats stats;
    glm::ivec2 lastSize{0};
    float renderScale = 1.0f;
    TextureEntry sceneTarget; // the 3D view below full resolution, stretched onto the screen
    std::unique_ptr<GlProgram> upscale;
    GLuint emptyVertexArray = 0; // the upscale's triangle needs no vertex data, but core GL needs an array

    // The framebuffer the main camera draws into: the screen's, or the scaled-down target when the scale
    // makes it smaller than the screen.
    GLuint sceneFramebuffer(glm::ivec2 screenSize) {
        // Rounds each side on its own: 1366x768 at scale 0.5 gives 683x384. At scale 1 the size
        // equals the screen's and no target is needed; a tiny screen still gets one pixel per
        // side.
        const glm::ivec2 size = glm::max(glm::ivec2(glm::round(glm::vec2(screenSize) * renderScale)), glm::ivec2(1));
        if (size == screenSize) return 0;
        // The target is kept between frames and rebuilt only when the wanted size changes, through
        // a window resize or a new scale.
        if (sceneTarget.size != size) {
            if (sceneTarget.texture) release(sceneTarget);
            sceneTarget = makeTarget(size);
        }
        return sceneTarget.framebuffer;
    }

    void drawTextureCameras(const RenderFrame& frame) {
        for (const CameraView& camera : frame.textureCameras) {
            const auto found = textures.find(camera.target.value);
            // A camera is skipped when its target is unknown, is a plain image without a
            // framebuffer, or appears in no image of this frame's UI. A skipped target keeps its
            // last picture.
            if (found == textures.end() || !found->second.framebuffer || !uiShows(frame.ui, camera.target)) continue;
            glBindFramebuffer(GL_FRAMEBUFFER, found->second.framebuffer);
            glViewport(0, 0, found->second.size.x, found->second.size.y);
            clearTo(camera.clearColor);
            scene->draw(frame, camera, stats);
        }
    }

    void drawMainCamera(const RenderFrame& frame, glm::ivec2 screenSize) {
        const GLuint framebuffer = sceneFramebuffer(screenSize);
        // Read only after sceneFramebuffer(), which may just have replaced the target with one of
        // another size.
        const glm::ivec2 size = framebuffer ? sceneTarget.size : screenSize;
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glViewport(0, 0, size.x, size.y);
        clearTo(frame.camera.clearColor);
        scene->draw(frame, frame.camera, stats);
        // Framebuffer 0 means the scene is already on the screen. On both paths the screen's
        // framebuffer and full viewport are left bound for the UI pass that follows.
        if (!framebuffer) return;
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, screenSize.x, screenSize.y);
        stretchOntoScreen();
    }

    // A textured rectangle of two triangles, not glBlitFramebuffer: a software rasteriser's general blit path
    // samples the source several times more slowly, and it stretches a rectangle that stays inside the
    // texture about twice as fast as one oversized triangle over the screen.
    void stretchOntoScreen() const {
        // The quad must cover every pixel whatever the scene pass left enabled, such as its
        // blending for translucent draws.
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_CULL_FACE);
        glDisable(GL_BLEND);
        upscale->use();
        glUniform1i(upscale->uniform("uScene"), 0);
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, sceneTarget.texture);
        glBindVertexArray(emptyVertexArray);
        glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
        glBindVertexArray(0);
        glEnable(GL_DEPTH_TEST);
    }

    UiTexture lookup(TextureId id) const {
        const auto found = textures.find(id.value);
        if (found == textures.end()) return {};
        // Tells the UI pass whether the texture is a render target, judged by its having a
        // framebuffer.
        return {found->second.texture, found->second.framebuffer != 0};
    }
};

std::unique_ptr<GlRenderer> GlRenderer::create(const GlRendererSettings& settings, std::string& error) {
    // epoxy reports the version as major times ten plus minor, so 3.3 is 33 and 4.6 is 46.
    if (epoxy_gl_version() < 33) {
        error = "the OpenGL context is version " + std::to_string(epoxy_gl_version() / 10) + "." +
                std::to_string(epoxy_gl_version() % 10) + "; the renderer needs 3.3 core";
        return nullptr;
    }
    auto font = FontAtlas::load(settings.fontPath, settings.fontBakePixels, error);
    if (!font) return nullptr;
    auto impl = std::make_unique<Impl>();
    impl->renderScale = std::clamp(settings.renderScale, kSmallestRenderScale, 1.0f);
    impl->scene = ScenePass::create(error);
    if (!impl->scene) return nullptr;
    impl->ui = UiPass::create(std::move(font), error);
    if (!impl->ui) return nullptr;
    impl->upscale = GlProgram::build("upscale", shaders::kUpscaleVertex, shaders::kUpscaleFragment, error);
    if (!impl->upscale) return nullptr;
    // Impl has no destructor of its own to delete this name, so it is generated after the last
    // early return; ~GlRenderer deletes it.
    glGenVertexArrays(1, &impl->emptyVertexArray);
    return std::unique_ptr<GlRenderer>(new GlRenderer(std::move(impl)));
}

GlRenderer::GlRenderer(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

GlRenderer::~GlRenderer() {
    for (const auto& [id, entry] : impl_->textures) release(entry);
    if (impl_->sceneTarget.texture) release(impl_->sceneTarget);
    glDeleteVertexArrays(1, &impl_->emptyVertexArray);
}

void GlRenderer::render(const RenderFrame& frame, glm::ivec2 drawableSize) {
    // The passes only add to the counters, so they start from zero here and end up covering all
    // cameras and the UI.
    impl_->stats = {};
    impl_->drawTextureCameras(frame);
    impl_->drawMainCamera(frame, drawableSize);
    impl_->ui->draw(frame.ui, drawableSize, [this](TextureId id) { return impl_->lookup(id); }, impl_->stats);
    impl_->lastSize = drawableSize;
}

const RenderStats& GlRenderer::stats() const { return impl_->stats; }

// Takes effect at the next render(), where sceneFramebuffer() picks the new size. Back at full
// scale, the old target stays allocated until it is replaced or the renderer is destroyed.
void GlRenderer::setRenderScale(float scale) { impl_->renderScale = std::clamp(scale, kSmallestRenderScale, 1.0f); }

float GlRenderer::renderScale() const { return impl_->renderScale; }

MeshId GlRenderer::createMesh(const MeshData& mesh) { return impl_->scene->addMesh(mesh); }

TextureId GlRenderer::loadTexture(const std::string& path, std::string& error) {
    const auto image = ImageFile::load(path, error);
    return image ? createTexture(*image) : TextureId{};
}

TextureId GlRenderer::createTexture(const ImageFile& image) {
    TextureEntry entry;
    entry.size = {image.width(), image.height()};
    glGenTextures(1, &entry.texture);
    glBindTexture(GL_TEXTURE_2D, entry.texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width(), image.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.rgba().data());
    // Both the filter below and the scene's surface sampler read mip levels, so the chain has to
    // exist.
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // Clamping serves the UI's sprites; on meshes the scene pass binds a sampler that repeats
    // instead.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // The GL name doubles as the public id. ScenePass relies on this: it binds a draw's texture
    // value directly, without consulting this table.
    impl_->textures[entry.texture] = entry;
    return TextureId{entry.texture};
}

TextureId GlRenderer::createRenderTarget(glm::ivec2 size) {
    const TextureEntry entry = makeTarget(size);
    impl_->textures[entry.texture] = entry;
    return TextureId{entry.texture};
}

// Unknown ids are ignored, so destroying the same id twice in a row does nothing the second time.
void GlRenderer::destroyTexture(TextureId texture) {
    const auto found = impl_->textures.find(texture.value);
    if (found == impl_->textures.end()) return;
    release(found->second);
    impl_->textures.erase(found);
}

glm::vec2 GlRenderer::measureText(std::string_view utf8, float sizePixels, float wrapWidth) const {
    return impl_->ui->font().measure(utf8, sizePixels, wrapWidth);
}

// Reads the screen at the size of the last render(). It must run before the buffers are swapped,
// because a swap leaves the back buffer's contents undefined. Before the first render the size is
// 0 and an empty image comes back.
ImageFile GlRenderer::readPixels() const {
    ImageFile image(impl_->lastSize.x, impl_->lastSize.y);
    if (image.width() <= 0 || image.height() <= 0) return image;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, image.width(), image.height(), GL_RGBA, GL_UNSIGNED_BYTE, image.rgba().data());
    // GL returns the bottom row first, while image files start at the top.
    image.flipRows();
    // The back buffer's alpha is whatever blending left there; a screenshot is opaque.
    for (std::size_t i = 3; i < image.rgba().size(); i += 4) image.rgba()[i] = 255;
    return image;
}

bool GlRenderer::saveScreenshot(const std::string& path, std::string& error) const {
    const ImageFile image = readPixels();
    if (image.width() <= 0) {
        error = "cannot write screenshot '" + path + "': nothing has been rendered yet";
        return false;
    }
    return image.savePng(path, error);
}

} // namespace engine::render
