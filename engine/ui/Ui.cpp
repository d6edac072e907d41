/*
 * Answers what is under a point, which button belongs to a key action, and what is to be drawn.
 * These share one walk over the active canvases, which visits elements in draw order and carries
 * the placement and the combined effect of groups down the tree. Since later elements lie on top,
 * the searches keep the last match, and the draw list takes its z values from the same order.
 */
#include "engine/ui/Ui.h"

#include "engine/world/Engine.h"
#include "engine/world/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/TouchDragField.h"
#include "ui/UiLayout.h"

#include <algorithm>

namespace engine {
namespace {

// What the groups above an element do to it: the colour they multiply its graphics by, and whether its
// graphics catch pointers.
struct GroupEffect {
    glm::vec4 color{1.0f};
    bool catchesPointers = true;
};

// `effect` is a copy, so what one child's groups change does not leak to its siblings.
GroupEffect withGroupsOf(GroupEffect effect, const GameObject& object) {
    for (const CanvasGroup* group : object.getComponents<CanvasGroup>()) {
        if (!group->isActiveAndEnabled()) continue;
        // Colours multiply down the tree: two nested groups with alpha 0.5 leave 0.25.
        effect.color *= group->shownColor();
        // Once a group above has turned pointers off, a group further down cannot turn them on
        // again.
        effect.catchesPointers = effect.catchesPointers && group->blocksRaycasts;
    }
    return effect;
}

// An element scaled to nothing on an axis has no area: it and everything below it are neither drawn nor hit.
bool isFlat(const UiPlacement& placement) {
    return placement.scale.x == 0.0f || placement.scale.y == 0.0f;
}

// Calls `visit(object, placement, effect, canvas)` for every active element of every canvas that is not
// scaled to nothing, in draw order. A nested canvas is left out of its parent's walk: it is walked as a
// canvas of its own.
template <class Visit> void walkElements(const SceneManager& scenes, Visit&& visit) {
    for (Canvas* canvas : Ui::canvasesInDrawOrder(scenes)) {
        // The lambda receives itself as `self` because a lambda has no name to call for recursion.
        auto walk = [&](auto& self, GameObject& object, const UiPlacement& placement,
                        const GroupEffect& above) -> void {
            const GroupEffect effect = withGroupsOf(above, object);
            // The parent is visited before its children, which is what puts children on top of it.
            visit(object, placement, effect, *canvas);
            for (Transform* child : object.transform().children()) {
                GameObject& element = child->gameObject();
                // Skipping an element here skips its whole subtree.
                if (!element.activeInHierarchy() || element.getComponent<Canvas>()) continue;
                const UiPlacement childPlacement = ui_layout::ofChild(placement, element);
                if (!isFlat(childPlacement)) self(self, element, childPlacement, effect);
            }
        };
        // Each canvas starts with a neutral effect, so groups above a nested canvas do not reach
        // into it.
        walk(walk, canvas->gameObject(), ui_layout::ofCanvas(*canvas), GroupEffect{});
    }
}

bool handlesPointer(const GameObject& object) {
    return object.getComponent<Button>() || object.getComponent<Joystick>() ||
           object.getComponent<TouchDragField>();
}

// An element with graphics needs a live one that is a raycast target, even if it also has a
// button. One without graphics catches the pointer only if it has a component that handles it, so
// empty layout objects let the pointer through.
bool catchesPointer(const GameObject& object, const UiRect& rect, const GroupEffect& effect,
                    glm::vec2 point) {
    if (!effect.catchesPointers || !rect.contains(point)) return false;
    const auto graphics = object.getComponents<Graphic>();
    if (graphics.empty()) return handlesPointer(object);
    return std::any_of(graphics.begin(), graphics.end(),
                       [](const Graphic* g) { return g->raycastTarget && g->isActiveAndEnabled(); });
}

template <class T> T* liveComponent(const GameObject& object) {
    T* component = object.getComponent<T>();
    return component && component->isActiveAndEnabled() ? component : nullptr;
}

// Fills the handler of a hit: the nearest live button, joystick or drag field from the element up to its
// canvas.
void findHandler(UiHit& hit) {
    // The caught element is often a child, such as the label of a button, so the search climbs.
    // Fields are rewritten at each step and stay null if nothing is found up to the canvas.
    for (Transform* at = &hit.element->transform(); at; at = at->parent()) {
        const GameObject& object = at->gameObject();
        hit.button = liveComponent<Button>(object);
        hit.joystick = liveComponent<Joystick>(object);
        hit.touchField = liveComponent<TouchDragField>(object);
        if (hit.button || hit.joystick || hit.touchField) return;
        // The walk must stop at the canvas that was hit, or a handler above a nested canvas could
        // be chosen.
        if (&object == &hit.canvas->gameObject()) return;
    }
}

UiDrawRecord imageRecord(const Image& image) {
    UiDrawRecord record;
    // The texture wins when both names are set; with neither, the record keeps its default kind.
    if (!image.texture.empty()) {
        record.kind = UiDrawKind::Texture;
        record.resource = image.texture;
    } else if (!image.sprite.empty()) {
        record.kind = UiDrawKind::Sprite;
        record.resource = image.sprite;
    }
    if (image.type == ImageType::Filled) {
        // A fill method other than Horizontal is drawn as Radial360.
        record.fill = image.fillMethod == FillMethod::Horizontal ? UiFill::Horizontal : UiFill::Radial360;
        record.fillAmount = image.fillAmount();
    }
    return record;
}

UiDrawRecord textRecord(const Text& text) {
    UiDrawRecord record;
    record.kind = UiDrawKind::Text;
    record.text = text.text;
    record.fontSize = text.fontSize;
    record.alignment = text.alignment;
    record.fontStyle = text.fontStyle;
    return record;
}

} // namespace

std::vector<Canvas*> Ui::canvasesInDrawOrder(const SceneManager& scenes) {
    std::vector<Canvas*> canvases;
    for (Canvas* canvas : scenes.findAll<Canvas>())
        if (canvas->isActiveAndEnabled()) canvases.push_back(canvas);
    // The sort is stable, so canvases with equal sortingOrder keep the order in which findAll
    // returned them.
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return canvases;
}

// Returns the topmost element that catches the point, even if nothing handles it; the handler
// pointers are then null.
std::optional<UiHit> Ui::raycast(const SceneManager& scenes, glm::vec2 screenPoint) {
    std::optional<UiHit> top;
    walkElements(scenes, [&](GameObject& object, const UiPlacement& placement, const GroupEffect& effect,
                             Canvas& canvas) {
        // The point is converted for each canvas because their scale factors can differ.
        const glm::vec2 point = canvas.screenToCanvas(screenPoint);
        if (catchesPointer(object, placement.canvasRect(), effect, point))
            top = UiHit{&object, &canvas, point};
    });
    // The handler is looked for after the walk, from the winner alone, so a graphic lying over a
    // button from another branch blocks it.
    if (top) findHandler(*top);
    return top;
}

Button* Ui::hitTest(const SceneManager& scenes, glm::vec2 screenPoint) {
    const auto hit = raycast(scenes, screenPoint);
    // If the topmost button cannot be pressed the result is null; the search does not go on to a
    // button underneath.
    return hit && hit->button && hit->button->isPressable() ? hit->button : nullptr;
}

Button* Ui::findByKeyAction(const SceneManager& scenes, std::string_view action) {
    Button* top = nullptr;
    walkElements(scenes, [&](GameObject& object, const UiPlacement&, const GroupEffect&, Canvas&) {
        // The last pressable match in draw order wins. Its area is not considered, so a button
        // covered by another element can still be found.
        for (Button* button : object.getComponents<Button>())
            if (button->keyAction == action && button->isPressable()) top = button;
    });
    return top;
}

UiDrawList Ui::collectDrawList(const SceneManager& scenes) {
    UiDrawList list;
    walkElements(scenes, [&](GameObject& object, const UiPlacement& placement, const GroupEffect& effect,
                             Canvas& canvas) {
        for (const Graphic* graphic : object.getComponents<Graphic>()) {
            if (!graphic->isActiveAndEnabled()) continue;
            UiDrawRecord record;
            if (const auto* image = dynamic_cast<const Image*>(graphic))
                record = imageRecord(*image);
            else if (const auto* text = dynamic_cast<const Text*>(graphic))
                record = textRecord(*text);
            else
                continue;
            record.rect = placement.canvasRect();
            record.scale = canvas.scaleFactor();
            record.color = graphic->shownColor() * effect.color;
            // The index in the list serves as z, so it counts up from 0 across canvases without
            // gaps.
            record.z = int(list.records.size());
            list.records.push_back(std::move(record));
        }
    });
    return list;
}

} // namespace engine
