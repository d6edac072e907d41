/*
 * Turns the state of the world into one RenderFrame for the drawing code. buildFrame empties the
 * frame, sets ambient light and fog, then adds cameras with what they see, and the UI last. Order
 * matters: meshes are filtered by the masks gathered from the cameras, and directional lights add
 * to the ambient value set before. Names become mesh and texture ids through the lookup functions
 * in resources_, each of which may be left empty.
 */
#include "engine/render/SceneRenderer.h"

#include "engine/render/Camera.h"
#include "engine/render/RenderModelSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/world/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Ui.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

namespace engine::render {

namespace {

// No value means the shape comes from a file, and addMeshes then asks the meshFile lookup.
std::optional<MeshId> builtinMesh(MeshShape shape) {
    switch (shape) {
    case MeshShape::Box: return MeshId::of(BuiltinMesh::Box);
    case MeshShape::Sphere: return MeshId::of(BuiltinMesh::Sphere);
    case MeshShape::Capsule: return MeshId::of(BuiltinMesh::Capsule);
    case MeshShape::Cylinder: return MeshId::of(BuiltinMesh::Cylinder);
    case MeshShape::Plane: return MeshId::of(BuiltinMesh::Plane);
    case MeshShape::Quad: return MeshId::of(BuiltinMesh::Quad);
    case MeshShape::File: break;
    }
    return std::nullopt;
}

// Layer 5 gives 32. A layer outside 0 to 31 gives 0, which matches no mask, so such a renderer is
// never added to the frame.
std::uint32_t layerBit(int layer) { return layer >= 0 && layer < 32 ? 1u << layer : 0u; }

CameraView viewOf(const Camera& camera, float aspect) {
    CameraView view;
    view.view = camera.viewMatrix();
    view.projection = camera.projectionMatrix(aspect);
    view.clearColor = camera.backgroundColor();
    view.cullingMask = camera.cullingMask().bits;
    return view;
}

// A transform counts as being under itself, so a light on the camera's own object passes too.
bool isUnder(const Transform& transform, const Transform& ancestor) {
    for (const Transform* at = &transform; at; at = at->parent())
        if (at == &ancestor) return true;
    return false;
}

// Takes the column of a nine-way anchor, with the left ones falling to Start. Together with
// verticalOf, LowerCenter becomes Center across and End down.
TextAlign horizontalOf(TextAnchor anchor) {
    switch (anchor) {
    case TextAnchor::UpperCenter:
    case TextAnchor::MiddleCenter:
    case TextAnchor::LowerCenter: return TextAlign::Center;
    case TextAnchor::UpperRight:
    case TextAnchor::MiddleRight:
    case TextAnchor::LowerRight: return TextAlign::End;
    default: return TextAlign::Start;
    }
}

// Takes the row of the anchor. The upper ones fall to Start, which is the top because y grows
// downwards in the text layout.
TextAlign verticalOf(TextAnchor anchor) {
    switch (anchor) {
    case TextAnchor::MiddleLeft:
    case TextAnchor::MiddleCenter:
    case TextAnchor::MiddleRight: return TextAlign::Center;
    case TextAnchor::LowerLeft:
    case TextAnchor::LowerCenter:
    case TextAnchor::LowerRight: return TextAlign::End;
    default: return TextAlign::Start;
    }
}

// The scene's and the renderer's fill types share a name. Inside this namespace the unqualified
// one is the renderer's, so the scene's must be written with engine:: in front.
UiFill fillOf(engine::UiFill fill) {
    switch (fill) {
    case engine::UiFill::Horizontal: return UiFill::Horizontal;
    case engine::UiFill::Radial360: return UiFill::Radial;
    case engine::UiFill::None: break;
    }
    return UiFill::None;
}

// Where a banner of `size` (window units) sits for its anchor.
// Drawable pixels per window unit: above 1 on a high-DPI screen.
float pixelsPerUnitOf(const SceneRenderer::Sources& sources) {
    // A drawable 2880 pixels wide in a window of 1440 units gives 2. Only widths are compared, so
    // the height is taken to scale alike. A window without width gives 1 and no division by zero.
    return sources.windowSize.x > 0.0f ? float(sources.drawableSize.x) / sources.windowSize.x : 1.0f;
}

} // namespace

SceneRenderer::SceneRenderer(Resources resources) : SceneRenderer(std::move(resources), Look{}) {}

SceneRenderer::SceneRenderer(Resources resources, Look look) : resources_(std::move(resources)), look_(look) {}

void SceneRenderer::buildFrame(const Sources& sources, RenderFrame& frame) const {
    // The caller may pass the same frame again and again, so everything the last call added has to
    // go first.
    frame.textureCameras.clear();
    frame.meshes.clear();
    frame.pointLights.clear();
    frame.spotLights.clear();
    frame.particles.clear();
    frame.ui.items.clear();
    frame.ui.canvasScale = 1.0f;
    // This assigns the ambient light, so it must run before addCameras, where directional lights
    // add to it.
    applyLook(sources.model ? sources.model->renderSettings() : nullptr, frame);
    // These defaults remain when there is no screen camera.
    frame.camera = CameraView{};
    addCameras(sources, frame);
    addUi(sources, frame);
}

void SceneRenderer::applyLook(const RenderSettings* settings, RenderFrame& frame) const {
    if (!settings) {
        frame.ambient = look_.ambient;
        frame.fog = look_.fog;
        return;
    }
    frame.ambient = glm::vec3(settings->ambientColor());
    frame.fog = Fog{glm::vec3(settings->fogColor()), settings->fogStart(), settings->fogEnd()};
}

void SceneRenderer::addCameras(const Sources& sources, RenderFrame& frame) const {
    if (!sources.model) return;
    const RenderModelSystem& model = *sources.model;
    const Camera* screen = model.screenCamera();
    // Clamping to 1 keeps the aspect ratio finite when the drawable is 0 by 0, as it can be for a
    // minimised window.
    const glm::vec2 drawable(std::max(sources.drawableSize.x, 1), std::max(sources.drawableSize.y, 1));
    // Collects the masks of all cameras that will draw: masks 1 and 4 give 5, so meshes on layers
    // 0 and 2 are kept.
    std::uint32_t layersSeen = 0;
    if (screen) {
        frame.camera = viewOf(*screen, drawable.x / drawable.y);
        layersSeen |= frame.camera.cullingMask;
    }
    // All texture cameras share this one size, so they share one aspect ratio as well.
    const glm::vec2 targetSize(look_.renderTextureSize);
    for (const Camera* camera : model.camerasByDepth()) {
        if (!camera->hasTargetTexture() || !resources_.renderTexture) continue;
        const TextureId target = resources_.renderTexture(camera->targetTexture());
        // Skipping the camera before its mask is counted keeps meshes that only it would see out
        // of the frame.
        if (!target) continue;
        CameraView view = viewOf(*camera, targetSize.x / targetSize.y);
        view.target = target;
        layersSeen |= view.cullingMask;
        frame.textureCameras.push_back(view);
    }
    // With no view to draw into, meshes, lights and particles are not worth collecting. The UI is
    // still added by buildFrame.
    if (!screen && frame.textureCameras.empty()) return;
    addMeshes(model, layersSeen, frame);
    addLights(model, screen, frame);
    for (const ParticleBurst* burst : model.particleBursts())
        for (const engine::Particle& particle : burst->particles())
            frame.particles.push_back({particle.position, particle.color, particle.size});
}

// Renderers no camera sees are left out here; the renderer sorts the rest by each camera's mask.
void SceneRenderer::addMeshes(const RenderModelSystem& model, std::uint32_t layersSeen, RenderFrame& frame) const {
    for (const MeshRenderer* renderer : model.renderers()) {
        const std::uint32_t bit = layerBit(renderer->gameObject().layer());
        if ((bit & layersSeen) == 0) continue;
        const MeshRef& ref = renderer->mesh();
        // A renderer whose mesh cannot be found is left out of this frame only, since the lookup
        // runs again on the next one.
        std::optional<MeshId> mesh = builtinMesh(ref.shape);
        if (!mesh && resources_.meshFile) mesh = resources_.meshFile(ref.file);
        if (!mesh) continue;
        const Material& material = renderer->material();
        const TextureId texture = material.texture().empty() || !resources_.surfaceTexture
                                      ? TextureId{}
                                      : resources_.surfaceTexture(material.texture());
        // The layer travels as a bit, not as a number, so it can be tested directly against a
        // camera's mask.
        frame.meshes.push_back({*mesh, renderer->transform().localToWorld(), material.color(),
                                glm::vec3(material.emissionColor()), bit, texture});
    }
}

void SceneRenderer::addLights(const RenderModelSystem& model, const Camera* screen, RenderFrame& frame) const {
    // Counts the torches placed so far and doubles as the place for the next one. Torches A and C
    // with another lamp B, met in the order A, B, C, end up as A, C, B.
    std::size_t torches = 0;
    for (const Light* light : model.lights()) {
        const Transform& at = light->transform();
        const glm::vec3 color(light->color());
        switch (light->type()) {
        case LightType::Point:
            frame.pointLights.push_back({at.position(), color, light->intensity(), light->range()});
            break;
        case LightType::Spot: {
            const SpotLight spot{at.position(), at.forward(), color, light->intensity(), light->range(),
                                 light->spotAngle(), look_.spotSoftEdge01};
            // The player's torch hangs under the screen camera: it goes first so it is always drawn.
            if (screen && isUnder(at, screen->transform()))
                frame.spotLights.insert(frame.spotLights.begin() + static_cast<std::ptrdiff_t>(torches++), spot);
            else
                frame.spotLights.push_back(spot);
            break;
        }
        // A directional light loses its direction here and becomes even fill: white at intensity
        // 0.5 with a directionalFill of 0.2 adds 0.1 to each ambient channel.
        case LightType::Directional: frame.ambient += color * light->intensity() * look_.directionalFill; break;
        }
    }
}

void SceneRenderer::addUi(const Sources& sources, RenderFrame& frame) const {
    // The UI needs neither a model nor a camera, so a menu shows even with an empty world.
    if (sources.scenes) {
        const engine::UiDrawList list = Ui::collectDrawList(*sources.scenes);
        addSceneUi(list, pixelsPerUnitOf(sources), frame);
    }
}

void SceneRenderer::addSceneUi(const engine::UiDrawList& list, float pixelsPerUnit, RenderFrame& frame) const {
    // Sorting pointers avoids moving whole records. They point into list, which must stay
    // unchanged until the loop below is done.
    std::vector<const UiDrawRecord*> records;
    records.reserve(list.records.size());
    for (const UiDrawRecord& record : list.records) records.push_back(&record);
    // Records with equal z must keep the order they were collected in, which a plain sort would
    // not promise.
    std::stable_sort(records.begin(), records.end(), [](auto* a, auto* b) { return a->z < b->z; });
    for (const UiDrawRecord* record : records) {
        const UiRect rect = record->screenRect();
        // Window units become drawable pixels here: with a factor of 2, the corner (10, 20) lands
        // on (20, 40). The font size below takes the same factor so that text keeps fitting its
        // box.
        const glm::vec2 min = rect.min * pixelsPerUnit, max = rect.max * pixelsPerUnit;
        if (record->kind == UiDrawKind::Text) {
            frame.ui.items.push_back(UiText{record->text, min, max, float(record->fontSize) * record->scale * pixelsPerUnit,
                                            record->color, horizontalOf(record->alignment),
                                            verticalOf(record->alignment)});
            continue;
        }
        // Each record other than text starts as a plain coloured rectangle. Sprites and textures
        // then get their image, and without the matching lookup function the rectangle stays
        // plain.
        UiImage image = UiImage::solid(min, max, record->color);
        if (record->kind == UiDrawKind::Sprite && resources_.sprite) image.texture = resources_.sprite(record->resource);
        if (record->kind == UiDrawKind::Texture && resources_.renderTexture)
            image.texture = resources_.renderTexture(record->resource);
        image.fill = fillOf(record->fill);
        image.fillAmount01 = record->fillAmount;
        frame.ui.items.push_back(image);
    }
}

} // namespace engine::render
