/*
 * Registers a renderer's mesh and materials as named properties and lists the component with the
 * world's RenderModelSystem from onEnabled to onDisabled.
 */
#include "engine/render/MeshRenderer.h"
#include "engine/world/Engine.h"

#include "engine/reflect/ClassRegistry.h"
#include "engine/render/RenderModelSystem.h"

namespace engine {

namespace {

const ClassTable<MeshRenderer> meshRendererTable("MeshRenderer", [](auto& t) {
    t.property("enabled", &Component::enabled, &Component::setEnabled);
    t.property("mesh", &MeshRenderer::mesh, &MeshRenderer::setMesh);
    t.property("materials", &MeshRenderer::materials, &MeshRenderer::setMaterials);
});

} // namespace

void MeshRenderer::setMaterials(std::vector<Material> materials) {
    materials_ = std::move(materials);
    // An empty list becomes one default material, so the list holds at least one entry after this
    // call.
    if (materials_.empty()) materials_.emplace_back();
}

void MeshRenderer::onEnabled() {
    system_ = world().system<RenderModelSystem>();
    if (system_) system_->add(*this);
}

void MeshRenderer::onDisabled() {
    if (system_) system_->remove(*this);
    system_ = nullptr;
}

} // namespace engine
