/*
 * Registers ambient colour and fog values as named properties and lists the component with the
 * world's RenderModelSystem while it is enabled. That system uses the settings enabled last, so
 * switching one off and on again puts it ahead of the others.
 */
#include "engine/render/RenderSettings.h"

#include "engine/reflect/ClassRegistry.h"
#include "engine/render/RenderModelSystem.h"
#include "engine/world/Engine.h"

namespace engine {

namespace {

const ClassTable<RenderSettings> renderSettingsTable("RenderSettings", [](auto& t) {
    t.property("enabled", &Component::enabled, &Component::setEnabled);
    t.property("ambientColor", &RenderSettings::ambientColor, &RenderSettings::setAmbientColor);
    t.property("fogColor", &RenderSettings::fogColor, &RenderSettings::setFogColor);
    t.property("fogStart", &RenderSettings::fogStart, &RenderSettings::setFogStart);
    t.property("fogEnd", &RenderSettings::fogEnd, &RenderSettings::setFogEnd);
});

} // namespace

void RenderSettings::onEnabled() {
    system_ = world().system<RenderModelSystem>();
    if (system_) system_->add(*this);
}

void RenderSettings::onDisabled() {
    if (system_) system_->remove(*this);
    system_ = nullptr;
}

} // namespace engine
