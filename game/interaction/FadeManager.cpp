#include "interaction/FadeManager.h"

#include "engine/reflect/ClassRegistry.h"

namespace game {

namespace {
const engine::ClassTable<FadeManager> fadeTable("FadeManager", [](auto& t) {
    t.field("fadeImage", &FadeManager::fadeImage);
    t.classField("fadeIn", &FadeManager::fadeIn);
    t.classField("fadeOut", &FadeManager::fadeOut);
});
} // namespace

} // namespace game
