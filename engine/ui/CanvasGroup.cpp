/*
 * Holds settings that apply to an object and the elements below it, and answers whether the groups
 * above an object let it be used.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/reflect/ClassRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

namespace engine {

static const ClassTable<CanvasGroup> canvasGroupTable("CanvasGroup", [](auto& t) {
    t.property("enabled", &Component::enabled, &Component::setEnabled);
    t.property("alpha", &CanvasGroup::alpha, &CanvasGroup::setAlpha);
    t.field("interactable", &CanvasGroup::interactable);
    t.field("blocksRaycasts", &CanvasGroup::blocksRaycasts);
});

void CanvasGroup::setAlpha(float alpha) {
    // std::clamp would pass NaN through, because comparisons with NaN are false.
    alpha_ = std::isnan(alpha) ? 0.0f : std::clamp(alpha, 0.0f, 1.0f);
}

// One active group with interactable off is enough to refuse; a group nearer the object cannot
// allow it again.
bool CanvasGroup::allowsInteraction(const GameObject& object) {
    for (const Transform* at = &object.transform(); at; at = at->parent()) {
        const GameObject& above = at->gameObject();
        for (const CanvasGroup* group : above.getComponents<CanvasGroup>())
            if (!group->interactable && group->isActiveAndEnabled()) return false;
        // The canvas's own groups have been tested by now; groups above it are not consulted.
        if (above.getComponent<Canvas>()) return true;
    }
    return true;
}

} // namespace engine
