#pragma once

#include "engine/render/Material.h"
#include "engine/render/MeshRef.h"
#include "engine/scene/Component.h"

#include <utility>
#include <vector>

namespace engine {

class RenderModelSystem;

// Draws a mesh at its object's transform with its materials. It always holds at least one material:
// material() is the first, the one a single-part mesh is drawn with and the one the game recolours.
class MeshRenderer final : public Component {
public:
    MeshRenderer() = default;

    const MeshRef& mesh() const { return mesh_; }
    void setMesh(MeshRef mesh) { mesh_ = std::move(mesh); }

    Material& material() { return materials_.front(); }
    const Material& material() const { return materials_.front(); }
    const std::vector<Material>& materials() const { return materials_; }
    // An empty list leaves one default (white) material.
    void setMaterials(std::vector<Material> materials);

protected:
    void onEnabled() override;
    void onDisabled() override;

private:
    MeshRef mesh_;
    std::vector<Material> materials_{Material{}};
    RenderModelSystem* system_ = nullptr;
};

} // namespace engine
