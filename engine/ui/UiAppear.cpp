/*
 * Grows an object from a fraction of its scale to full scale when it is enabled. onEnabled starts
 * the run and joins the UI system, whose frame update calls advance until the duration has passed.
 * finish() restores the full scale and leaves the system.
 */
#include "engine/ui/UiAppear.h"

#include "engine/reflect/ClassRegistry.h"
#include "engine/scene/Transform.h"
#include "engine/ui/UiSystem.h"
#include "engine/world/Engine.h"

#include <algorithm>

namespace engine {

static const ClassTable<UiAppear> appearTable("UiAppear", [](auto& t) {
    t.property("enabled", &Component::enabled, &Component::setEnabled);
    t.field("fromScale", &UiAppear::fromScale);
    t.field("duration", &UiAppear::duration);
});

void UiAppear::onAwake() {
    // The full scale must be read before onEnabled first shrinks the object, or the small size
    // would be taken as the goal.
    fullScale_ = transform().localScale();
}

void UiAppear::onEnabled() {
    system_ = world().system<UiSystem>();
    // Nothing would grow it back without the UI system.
    if (!system_ || !(duration > 0.0f)) return;
    system_->add(*this);
    elapsed_ = 0.0f;
    playing_ = true;
    showAt(0.0f);
}

void UiAppear::onDisabled() {
    // Stopping midway restores the full scale. This has to happen before system_ is cleared,
    // because finish() uses it to leave the system.
    if (playing_) finish();
    system_ = nullptr;
}

void UiAppear::advance(float unscaledDeltaTime) {
    if (!playing_) return;
    // A negative time step counts as zero, so progress cannot go backwards.
    elapsed_ += std::max(unscaledDeltaTime, 0.0f);
    if (elapsed_ >= duration)
        finish();
    else
        showAt(elapsed_ / duration);
}

void UiAppear::showAt(float progress) {
    const float rest = 1.0f - progress;
    // The growth is fast at first and slows down: halfway through, eased is 1 - 0.125 = 0.875, so
    // a fromScale of 0.8 gives 0.975 of full scale.
    const float eased = 1.0f - rest * rest * rest;
    transform().setLocalScale(fullScale_ * (fromScale + (1.0f - fromScale) * eased));
}

void UiAppear::finish() {
    playing_ = false;
    transform().setLocalScale(fullScale_);
    if (system_) system_->remove(*this);
}

} // namespace engine
