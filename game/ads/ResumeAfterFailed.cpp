#include "ads/ResumeAfterFailed.h"

#include "engine/core/Log.h"
#include "engine/reflect/ClassRegistry.h"

namespace game {

namespace {
const engine::ClassTable<ResumeAfterFailed> resumeTable("ResumeAfterFailed", [](auto& t) {
    t.classField("countdown_bool", &ResumeAfterFailed::countdown_bool);
    t.method("OnclickResumeAfterFailed", &ResumeAfterFailed::OnclickResumeAfterFailed);
});
} // namespace

void ResumeAfterFailed::OnclickResumeAfterFailed() {
    engine::Log::info("this is it!!!");
}

} // namespace game
