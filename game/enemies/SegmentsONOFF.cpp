#include "enemies/SegmentsONOFF.h"

#include "engine/physics/Collider.h"
#include "engine/reflect/ClassRegistry.h"
#include "engine/scene/Tag.h"
#include "interaction/SceneElements.h"

namespace game {

namespace {

const engine::ClassTable<SegmentsONOFF> segmentsTable("SegmentsONOFF", [](auto& t) {
    t.field("go_ON", &SegmentsONOFF::go_ON);
    t.field("go_OFF", &SegmentsONOFF::go_OFF);
});

const engine::Tag kPlayerTag("Player");

} // namespace

void SegmentsONOFF::OnTriggerEnter(engine::Collider& other) {
    switchSegments(other);
}

void SegmentsONOFF::OnTriggerExit(engine::Collider& other) {
    switchSegments(other);
}

// Entering and leaving act alike: the volume stands where either way the segment ahead is the one to show.
void SegmentsONOFF::switchSegments(const engine::Collider& other) {
    if (!other.gameObject().compareTag(kPlayerTag)) return;
    scene_elements::setActive(go_ON, true);
    scene_elements::setActive(go_OFF, false);
}

} // namespace game
