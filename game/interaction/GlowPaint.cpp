/*
 * Writes one colour to an object's material twice, as base colour and as emission, both carrying
 * the alpha read beforehand.
 */
#include "interaction/GlowPaint.h"

#include "engine/render/MeshRenderer.h"

namespace game {

void paintGlow(engine::GameObject& object, glm::vec3 rgb) {
    auto* renderer = object.getComponent<engine::MeshRenderer>();
    if (!renderer) return;
    engine::Material& material = renderer->material();
    const glm::vec4 colour(rgb, material.color().a);
    material.setColor(colour);
    material.setColor(engine::Material::kEmissionColor, colour);
}

} // namespace game
