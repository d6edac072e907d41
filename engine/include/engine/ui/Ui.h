#pragma once

#include "engine/ui/UiDrawList.h"

#include <glm/glm.hpp>
#include <optional>
#include <string_view>
#include <vector>

namespace engine {

class Button;
class Canvas;
class GameObject;
class Joystick;
class SceneManager;
class TouchDragField;

// What a pointer lands on: the topmost element under it and the handler that takes the pointer (the
// nearest enabled button, joystick or touch-drag field on that element or above it).
struct UiHit {
    GameObject* element = nullptr;
    Canvas* canvas = nullptr;
    glm::vec2 canvasPoint{0.0f};
    Button* button = nullptr;
    Joystick* joystick = nullptr;
    TouchDragField* touchField = nullptr;
};

// Queries over every canvas of the loaded scenes, in draw order. Draw order: canvases by sorting order, equal
// orders in scene order; within a canvas, parents before their children and siblings in their order. The
// topmost element is the last one drawn. Elements catch pointers through an enabled image or text with
// `raycastTarget` set; a button, joystick or drag field with no graphic at all catches them over its own
// rect. So a panel over a button shields it, as it looks. Canvas groups multiply the colours below them and
// may let pointers through (CanvasGroup); an element scaled to nothing on an axis is left out with
// everything below it, so a folded list neither draws nor takes a touch.
class Ui {
public:
    static std::vector<Canvas*> canvasesInDrawOrder(const SceneManager& scenes);

    static std::optional<UiHit> raycast(const SceneManager& scenes, glm::vec2 screenPoint);
    // The button a tap at that point presses: the topmost element's button, if it is pressable. A shielding
    // panel, or a button that is not interactable, gives null.
    static Button* hitTest(const SceneManager& scenes, glm::vec2 screenPoint);

    // The topmost pressable button whose keyAction is `action`, or null.
    static Button* findByKeyAction(const SceneManager& scenes, std::string_view action);

    static UiDrawList collectDrawList(const SceneManager& scenes);
};

} // namespace engine
