/*
 * Shows a button's state as a tint and runs its click bindings. The setters for interactable,
 * transition, hover and press store their value and then call applyTransition, which works out the
 * current state and colours the target graphic. A click is separate from the pressed look: it
 * checks that the button can be pressed, then invokes the bindings in order.
 */
#include "engine/ui/Button.h"

#include "engine/core/Log.h"
#include "engine/reflect/ClassRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

static const ClassTable<Button> buttonTable("Button", [](auto& t) {
    // These two go through setters, so a write recolours the button at once; a colour field
    // written below is read at the next applyTransition.
    t.property("interactable", &Button::interactable, &Button::setInteractable);
    t.property("transition", &Button::transition, &Button::setTransition);
    t.field("targetGraphic", &Button::targetGraphic);
    t.field("normalColor", &Button::normalColor);
    t.field("highlightedColor", &Button::highlightedColor);
    t.field("pressedColor", &Button::pressedColor);
    t.field("disabledColor", &Button::disabledColor);
    t.field("onClick", &Button::onClick);
    t.field("keyAction", &Button::keyAction);
});

void Button::setInteractable(bool interactable) {
    interactable_ = interactable;
    applyTransition();
}

void Button::setTransition(ButtonTransition transition) {
    transition_ = transition;
    applyTransition();
}

bool Button::isPressable() const {
    return interactable_ && isActiveAndEnabled() && CanvasGroup::allowsInteraction(gameObject());
}

bool Button::click() {
    if (!isPressable()) return false;
    // A listener may change the list (or load a scene); the click runs the bindings it started with.
    const std::vector<ButtonBinding> bindings = onClick;
    // A binding that fails is logged and the rest still run, so click() returns true even then.
    for (std::size_t i = 0; i < bindings.size(); ++i) {
        std::string error;
        if (!bindings[i].invoke(error))
            Log::error("button " + gameObject().path() + " binding " + std::to_string(i) + ": " + error);
    }
    return true;
}

void Button::setHovered(bool hovered) {
    hovered_ = hovered;
    applyTransition();
}

void Button::setPressed(bool pressed) {
    pressed_ = pressed;
    applyTransition();
}

// The order of the tests is the priority: a button both hovered and pressed shows as pressed, and
// goes back to highlighted when the press ends.
ButtonState Button::state() const {
    if (!interactable_) return ButtonState::Disabled;
    if (pressed_) return ButtonState::Pressed;
    if (hovered_) return ButtonState::Highlighted;
    return ButtonState::Normal;
}

glm::vec4 Button::stateColor() const {
    switch (state()) {
    case ButtonState::Normal:
        return normalColor;
    case ButtonState::Highlighted:
        return highlightedColor;
    case ButtonState::Pressed:
        return pressedColor;
    case ButtonState::Disabled:
        return disabledColor;
    }
    return normalColor;
}

void Button::onEnabled() {
    applyTransition();
}

// Falls back to a graphic on the button's own object when the target handle yields nothing.
Graphic* Button::shownGraphic() const {
    if (Graphic* target = targetGraphic.get()) return target;
    return gameObject().getComponent<Graphic>();
}

void Button::applyTransition() {
    Graphic* graphic = shownGraphic();
    if (!graphic) return;
    // White is the neutral tint, so switching away from ColorTint clears an earlier state colour.
    const glm::vec4 tint = transition_ == ButtonTransition::ColorTint ? stateColor() : glm::vec4(1.0f);
    if (CanvasGroup* group = graphic->gameObject().getComponent<CanvasGroup>())
        group->setTint(tint);
    else
        graphic->setTint(tint);
}

} // namespace engine
