#include "menu/SkipDemo.h"

#include "BuildScenes.h"
#include "ProgressKeys.h"
#include "engine/reflect/ClassRegistry.h"
#include "engine/store/Prefs.h"
#include "engine/world/SceneManager.h"

namespace game {
// Written before anything plays, so a skipped or interrupted intro still counts as seen.
void SkipDemo::Start() {
    prefs().setInt(keys::kIsDemo, 1);
    invoke(&SkipDemo::Skip_Demo, kIntroSeconds);
}

void SkipDemo::Skip_Demo() {
    scenes().loadScene(build_scenes::kChapters.index);
}

static const engine::ClassTable<SkipDemo> skipDemoTable("SkipDemo", [](auto& t) {
    t.method("Skip_Demo", &SkipDemo::Skip_Demo);
});

} // namespace game
