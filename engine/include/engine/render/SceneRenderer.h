#pragma once

#include "engine/render/gl/MeshData.h"
#include "engine/render/gl/RenderFrame.h"
#include "engine/ui/UiRect.h"

#include <functional>
#include <glm/glm.hpp>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Camera;
class RenderModelSystem;
class RenderSettings;
class SceneManager;
struct UiDrawList;
} // namespace engine

namespace engine::render {

// Turns the live scene into the plain RenderFrame the GL renderer draws: the screen camera and the cameras
// that draw into textures, the renderers each of them sees, the lights (the torch under the screen camera
// first, so it is never one of the spots the renderer drops), particle bursts and the UI, the screen fade
// drawn in its canvas's place like any image. It never touches GL: textures and mesh files come from the
// resources it is given, so it runs on plain data in tests.
class SceneRenderer {
public:
    // Where named textures and mesh files come from. Each may be empty: what it would give is then left out.
    struct Resources {
        std::function<TextureId(const std::string& sprite)> sprite;             // a UI sprite under assets/ui/
        std::function<TextureId(const std::string& name)> renderTexture;        // a camera's target, by name
        std::function<std::optional<MeshId>(const std::string& file)> meshFile; // a mesh file of the assets
        std::function<TextureId(const std::string& file)> surfaceTexture{};     // a material's, by file name
    };

    // The mood of the house where the scene has no RenderSettings: a dim ambient and fog into darkness.
    struct Look {
        glm::vec3 ambient{0.02f};
        Fog fog;
        float spotSoftEdge01 = 0.35f;
        // A directional light lifts the ambient by this share of its colour: the house has no sun to cast.
        float directionalFill = 0.15f;
        glm::ivec2 renderTextureSize{512, 512};
    };

    // What a frame is made from. `windowSize` is the size the UI and pointers work in (window units);
    // `drawableSize` the pixels drawn, larger on a high-DPI screen.
    struct Sources {
        const RenderModelSystem* model = nullptr;
        const SceneManager* scenes = nullptr;
        glm::vec2 windowSize{1280.0f, 720.0f};
        glm::ivec2 drawableSize{1280, 720};
    };

    explicit SceneRenderer(Resources resources);
    SceneRenderer(Resources resources, Look look);

    // Fills `frame` (its vectors keep their capacity from frame to frame).
    void buildFrame(const Sources& sources, RenderFrame& frame) const;

private:
    void applyLook(const RenderSettings* settings, RenderFrame& frame) const;
    void addCameras(const Sources& sources, RenderFrame& frame) const;
    void addMeshes(const RenderModelSystem& model, std::uint32_t layersSeen, RenderFrame& frame) const;
    void addLights(const RenderModelSystem& model, const Camera* screen, RenderFrame& frame) const;
    void addUi(const Sources& sources, RenderFrame& frame) const;
    void addSceneUi(const engine::UiDrawList& list, float pixelsPerUnit, RenderFrame& frame) const;

    Resources resources_;
    Look look_;
};

} // namespace engine::render
