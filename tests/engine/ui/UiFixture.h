#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiSystem.h"
#include "support/EngineFixture.h"

namespace ui_test {

// An engine with the UI system and one canvas, and quick ways to lay elements out on it.
class UiFixture : public testing_support::EngineFixture {
protected:
    UiFixture() : ui_(engine::ui::install(*engine_)) {
        canvasObject_ = &make("Canvas");
        canvas_ = &canvasObject_->addComponent<engine::Canvas>();
    }

    // An element at x0..x1 by y0..y1 of its parent (reference pixels, y down).
    engine::GameObject& element(const char* name, engine::UiRect rect, engine::GameObject* parent = nullptr) {
        engine::GameObject& object = make(name, &(parent ? *parent : *canvasObject_).transform());
        object.addComponent<engine::RectTransform>().setTopLeftRect(rect);
        return object;
    }
    engine::Button& button(const char* name, engine::UiRect rect, engine::GameObject* parent = nullptr) {
        engine::GameObject& object = element(name, rect, parent);
        object.addComponent<engine::Image>();
        return object.addComponent<engine::Button>();
    }

    engine::UiSystem& ui_;
    engine::GameObject* canvasObject_ = nullptr;
    engine::Canvas* canvas_ = nullptr;
};

} // namespace ui_test
