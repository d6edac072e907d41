#include "ads/Loadingadsoff.h"

#include "ads/GoogleAdMobController.h"
#include "engine/reflect/ClassRegistry.h"
#include "engine/world/SceneManager.h"

namespace game {

namespace {
const engine::ClassTable<Loadingadsoff> loadingadsoffTable("Loadingadsoff", [](auto&) {});
} // namespace

void Loadingadsoff::OnEnable() {
    startRoutine(removeAfterDelay());
}

engine::Routine Loadingadsoff::removeAfterDelay() {
    // Without a controller there is no delay to wait for, and a message left up would block its kind.
    const auto* controller = scenes().find<GoogleAdMobController>();
    co_await engine::wait(controller ? controller->delay_in_ADs : 0.0f);
    scenes().destroy(gameObject());
}

} // namespace game
