#pragma once

#include "engine/reflect/FieldCodec.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/ButtonBinding.h"
#include "engine/ui/Graphic.h"

#include <glm/glm.hpp>
#include <string>
#include <utility>
#include <vector>

namespace engine {

enum class ButtonTransition { None, ColorTint };
enum class ButtonState { Normal, Highlighted, Pressed, Disabled };

template <> struct EnumNames<ButtonTransition> {
    static constexpr std::pair<ButtonTransition, const char*> names[] = {
        {ButtonTransition::None, "None"}, {ButtonTransition::ColorTint, "ColorTint"}};
};

// A pressable element. A click runs the `onClick` bindings in order, but only while the button is enabled
// on an active object, interactable, and under no canvas group that is not. With the colour-tint transition
// the target graphic (or, when none is set, a graphic on the button's own object) is tinted by the button's
// state; when that graphic's object holds a canvas group, the group takes the tint, and with it every
// graphic below it.
class Button final : public Component {
public:
    Button() = default;

    Handle<Graphic> targetGraphic;
    glm::vec4 normalColor{1.0f};
    glm::vec4 highlightedColor{0.96f, 0.96f, 0.96f, 1.0f};
    glm::vec4 pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    glm::vec4 disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    std::vector<ButtonBinding> onClick;
    // An input action ("interact", "pause") that presses this button while it is on screen, so a key can
    // stand in for a tap on the hand prompt or the pause button.
    std::string keyAction;

    bool interactable() const { return interactable_; }
    void setInteractable(bool interactable);
    ButtonTransition transition() const { return transition_; }
    void setTransition(ButtonTransition transition);

    // Runs the bindings; false (and nothing runs) when the button is inactive, disabled or not interactable.
    // A binding that cannot be called is logged with the button's path and its index; the rest still run.
    bool click();
    // Active in hierarchy, enabled, interactable and allowed by its canvas groups: what a click needs.
    bool isPressable() const;

    // Pointer state, kept by the UI system.
    void setHovered(bool hovered);
    void setPressed(bool pressed);
    ButtonState state() const;
    glm::vec4 stateColor() const;

protected:
    void onEnabled() override;

private:
    Graphic* shownGraphic() const;
    void applyTransition();

    bool interactable_ = true;
    ButtonTransition transition_ = ButtonTransition::ColorTint;
    bool hovered_ = false;
    bool pressed_ = false;
};

} // namespace engine
