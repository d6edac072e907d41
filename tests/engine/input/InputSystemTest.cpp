/*
 * Sends mouse and key events through the installed InputSystem and checks what they do to a small
 * canvas. Events go to the system's mapper first and take effect when step() runs a frame, so a
 * test queues its input, steps, then reads the result. A Counter shows how often the prompt's
 * button was clicked, and a DragRecorder shows the drag that a behaviour sees in its Update. The
 * tap command is tested beside them and needs no step.
 */
#include "engine/input/InputSystem.h"

#include "engine/input/InputCommands.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TouchDragField.h"
#include "support/EngineFixture.h"

namespace {

namespace commands = engine::input_commands;

class Counter : public engine::Behaviour {
public:
    int presses = 0;
    void Press() { ++presses; }
};
// The button's onClick names its target as "InputTestCounter.Press", so the class and method must
// be registered under exactly these names.
const engine::ClassTable<Counter> counterTable("InputTestCounter",
                                               [](auto& t) { t.method("Press", &Counter::Press); });

// Copies the drag during Update, the moment at which game code would read it, so the test can look
// at it after the step.
class DragRecorder : public engine::Behaviour {
public:
    engine::Handle<engine::TouchDragField> field;
    glm::vec2 seen{0.0f};
    void Update() override { seen = field->drag(); }
};
const engine::ClassTable<DragRecorder> recorderTable("InputTestDragRecorder", [](auto&) {});

// A canvas with a look field over the whole screen and a hand prompt on top of it.
class InputSystemTest : public testing_support::EngineFixture {
protected:
    InputSystemTest() : input_(engine::input::install(*engine_)) {
        engine::GameObject& canvas = make("Canvas");
        canvas.addComponent<engine::Canvas>();
        counter_ = &canvas.addComponent<Counter>();
        prompt_ = &make("Hand", &canvas.transform());
        // The rectangle's middle is (640, 360), where the tests press; (10, 10) and (300, 300) lie
        // outside it.
        prompt_->addComponent<engine::RectTransform>().setTopLeftRect({{600, 320}, {680, 400}});
        prompt_->addComponent<engine::Image>();
        button_ = &prompt_->addComponent<engine::Button>();
        button_->onClick.push_back({&canvas, "InputTestCounter.Press", nullptr});
        // Ties the button to the action that the E key raises, so the key can click it without the
        // mouse.
        button_->keyAction = "interact";
    }

    engine::InputMapper& mapper() { return input_.mapper(); }

    engine::InputSystem& input_;
    Counter* counter_ = nullptr;
    engine::GameObject* prompt_ = nullptr;
    engine::Button* button_ = nullptr;
};

TEST_F(InputSystemTest, AClickOrAKeyPressesThePromptOnScreen) {
    mapper().handleMouseButton({640, 360}, true);
    // The release is one pixel off the press but still on the button, and both come before a
    // single step, so a whole click fits in one frame.
    mapper().handleMouseButton({641, 361}, false);
    step();
    EXPECT_EQ(counter_->presses, 1);
    mapper().handleMouseButton({10, 10}, true);
    mapper().handleMouseButton({10, 10}, false);
    step();
    EXPECT_EQ(counter_->presses, 1) << "a click away from the prompt";

    mapper().handleKey("E", true);
    step();
    EXPECT_EQ(counter_->presses, 2);
    mapper().handleKey("E", false);
    mapper().handleKey("Gamepad A", true);
    // The prompt is hidden after the key goes down but before the step, so the press finds no
    // button when the frame handles it.
    prompt_->setActive(false);
    step();
    EXPECT_EQ(counter_->presses, 2) << "no prompt on screen, nothing to press";
}

// Each refusal gives its reason in the error text, starting with the object's path. The count is
// read straight after the tap, with no frame between.
TEST_F(InputSystemTest, TapPressesOnlyAPressableButtonAndSaysWhyNot) {
    std::string error;
    EXPECT_TRUE(commands::tap(*prompt_, error)) << error;
    EXPECT_EQ(counter_->presses, 1);
    button_->setInteractable(false);
    EXPECT_FALSE(commands::tap(*prompt_, error));
    EXPECT_EQ(error, "/Canvas/Hand is not interactable");
    button_->setInteractable(true);
    prompt_->setActive(false);
    EXPECT_FALSE(commands::tap(*prompt_, error));
    EXPECT_EQ(error, "/Canvas/Hand is not active");
    EXPECT_FALSE(commands::tap(make("Plain"), error));
    EXPECT_EQ(error, "/Plain has no Button");
    // Still 1 from the first tap: none of the three refused taps reached the button.
    EXPECT_EQ(counter_->presses, 1);
}

TEST_F(InputSystemTest, AMouseDragAwayFromTheControlsLooksAndOneOnAButtonDoesNot) {
    engine::GameObject& touch = make("Touch", &scene().findByPath("Canvas")->transform());
    // The field covers only the corner up to (100, 100), while the drag starts at (300, 300); a
    // mouse look does not have to begin on the field.
    touch.addComponent<engine::RectTransform>().setTopLeftRect({{0, 0}, {100, 100}});
    auto& field = touch.addComponent<engine::TouchDragField>();
    auto& recorder = touch.addComponent<DragRecorder>();
    recorder.field = &field;

    mapper().handleMouseButton({300, 300}, true);
    mapper().handleMouseMotion({310, 295}, {10, -5}, true);
    mapper().handleMouseMotion({314, 295}, {4, 0}, true);
    step();
    // The two motions of the frame add up: 10 + 4 = 14 across, and -5 + 0 turned around gives 5.
    EXPECT_EQ(recorder.seen, glm::vec2(14, 5)) << "y up: the mouse went up the screen";
    mapper().handleMouseButton({314, 295}, false);
    mapper().handleMouseMotion({330, 295}, {16, 0}, false);
    step();
    EXPECT_EQ(recorder.seen, glm::vec2(0, 0)) << "a mouse moved without its button does not look";

    mapper().handleMouseButton({640, 360}, true);
    mapper().handleMouseMotion({650, 360}, {10, 0}, true);
    step();
    EXPECT_EQ(recorder.seen, glm::vec2(0, 0)) << "the drag belongs to the pressed prompt";
    mapper().handleMouseButton({650, 360}, false);
    step();
    // The mouse moved 10 pixels but let go at x = 650, still inside the button's 600 to 680, so
    // the drag ends as one click.
    EXPECT_EQ(counter_->presses, 1);
}

} // namespace
