/*
 * Registers the light's properties by name and lists the light with the world's RenderModelSystem
 * while it is enabled. The system found on enabling is remembered in system_, so disabling removes
 * the light from that same one. Without such a system both hooks leave the light unlisted.
 */
#include "engine/render/Light.h"
#include "engine/world/Engine.h"

#include "engine/reflect/ClassRegistry.h"
#include "engine/render/RenderModelSystem.h"

namespace engine {

namespace {

const ClassTable<Light> lightTable("Light", [](auto& t) {
    t.property("enabled", &Component::enabled, &Component::setEnabled);
    t.property("lightType", &Light::type, &Light::setType);
    t.property("color", &Light::color, &Light::setColor);
    t.property("intensity", &Light::intensity, &Light::setIntensity);
    t.property("range", &Light::range, &Light::setRange);
    t.property("spotAngle", &Light::spotAngle, &Light::setSpotAngle);
});

} // namespace

void Light::onEnabled() {
    system_ = world().system<RenderModelSystem>();
    if (system_) system_->add(*this);
}

void Light::onDisabled() {
    if (system_) system_->remove(*this);
    system_ = nullptr;
}

} // namespace engine
