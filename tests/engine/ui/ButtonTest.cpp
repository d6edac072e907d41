/*
 * Checks how a button's click bindings are read from JSON, called and reported, and how pointers
 * drive buttons and drag fields. The fixture puts a probe component on an object that the resolver
 * knows as id 7; bindings call the probe, and the tests look at what it recorded. Some tests go
 * through read(), which validates the JSON, while others fill onClick directly and so skip that
 * check. Log text is compared too, so the fixture clears the log before the test body starts.
 */
#include "UiFixture.h"
#include "engine/core/Log.h"
#include "engine/reflect/ClassRegistry.h"
#include "engine/ui/TouchDragField.h"
#include "support/IdResolver.h"

#include <map>

namespace {

using engine::Button;
using engine::ButtonBinding;
using engine::Json;

// Records the calls that bindings make.
class ClickProbe : public engine::Behaviour {
public:
    int rings = 0;
    int number = 0;
    float amount = 0.0f;
    std::string word;
    void Ring() { ++rings; }
    void SetNumber(int value) { number = value; }
    void SetAmount(float value) { amount = value; }
    void SetWord(const std::string& value) { word = value; }
};

// Bindings must use the name given here, "UiClickProbe", not the C++ one. The methods cover a call
// without argument and calls with an integer, a float and a string.
const engine::ClassTable<ClickProbe> probeTable("UiClickProbe", [](auto& t) {
    t.method("Ring", &ClickProbe::Ring);
    t.method("SetNumber", &ClickProbe::SetNumber);
    t.method("SetAmount", &ClickProbe::SetAmount);
    t.method("SetWord", &ClickProbe::SetWord);
});

class ButtonTest : public ui_test::UiFixture {
protected:
    ButtonTest() {
        probeObject_ = &make("Probe");
        probe_ = &probeObject_->addComponent<ClickProbe>();
        resolver_.ids[7] = probeObject_;
        engine::Log::clear();
    }

    // Reads through the registered onClick field, so the JSON meets the checks made there; on
    // failure `error` holds the reason.
    bool read(Button& button, const Json& data, std::string& error) {
        return engine::ClassRegistry::instance().find("Button")->findField("onClick")->read(button, data,
                                                                                            resolver_, error);
    }

    engine::GameObject* probeObject_ = nullptr;
    ClickProbe* probe_ = nullptr;
    testing_support::IdResolver resolver_;
};

// One click runs five bindings, one for each kind of argument: none, integer, float, string and
// bool. SetAmount is given the integer 2 and must receive 2.0.
TEST_F(ButtonTest, BindingsFromDataCallTheirMethodsWithTheirArguments) {
    Button& play = button("Play", {{0, 0}, {100, 100}});
    engine::GameObject& dialog = element("Dialog", {{0, 0}, {10, 10}});
    // Starts inactive, so that activeSelf() turning true can only come from the SetActive binding.
    dialog.setActive(false);
    resolver_.ids[8] = &dialog;
    std::string error;
    ASSERT_TRUE(read(play, Json::parse(R"([{"target": 7, "method": "UiClickProbe.Ring"},
                                     {"target": 7, "method": "UiClickProbe.SetNumber", "argument": 3},
                                     {"target": 7, "method": "UiClickProbe.SetAmount", "argument": 2},
                                     {"target": 7, "method": "UiClickProbe.SetWord", "argument": "gate"},
                                     {"target": 8, "method": "GameObject.SetActive", "argument": true}])"),
                     error))
        << error;
    EXPECT_TRUE(play.click());
    EXPECT_EQ(probe_->rings, 1);
    EXPECT_EQ(probe_->number, 3);
    EXPECT_FLOAT_EQ(probe_->amount, 2.0f);
    EXPECT_EQ(probe_->word, "gate");
    EXPECT_TRUE(dialog.activeSelf());
    EXPECT_FALSE(engine::Log::contains("binding"));
}

// Each case breaks one thing in a binding and must fail during reading, before any click. Id 9 is
// an object without the probe component; 42 is an id the resolver does not hold.
TEST_F(ButtonTest, BadBindingsAreRejectedWhenTheSceneIsRead) {
    make("Empty");
    resolver_.ids[9] = &*scene().findByPath("Empty");
    const struct {
        const char* data;
        const char* message;
    } cases[] = {
        {R"({"target": 7, "method": "UiClickProbe.Explode"})",
         "class UiClickProbe has no method \"Explode\""},
        {R"({"target": 7, "method": "NoSuchClass.Ring"})", "unknown class \"NoSuchClass\""},
        {R"({"target": 7, "method": "Ring"})", "\"Class.Method\""},
        {R"({"target": 7, "method": "UiClickProbe.SetNumber", "argument": "three"})",
         "the argument of UiClickProbe.SetNumber must be an integer, got \"three\""},
        {R"({"target": 7, "method": "UiClickProbe.SetNumber"})", "must be an integer, got none"},
        {R"({"target": 7, "method": "UiClickProbe.Ring", "argument": 1})", "takes no argument"},
        {R"({"target": 9, "method": "UiClickProbe.Ring"})", "object /Empty has no UiClickProbe component"},
        {R"({"target": 42, "method": "UiClickProbe.Ring"})", "no object with id 42"},
        {R"({"method": "UiClickProbe.Ring"})", "\"target\" is missing"},
        {R"({"target": 7, "method": "UiClickProbe.Ring", "args": 1})", "unknown key \"args\""},
    };
    Button& play = button("Play", {{0, 0}, {100, 100}});
    for (const auto& c : cases) {
        std::string error;
        // The case is wrapped in an array of one, which is why the error must also name element 0.
        EXPECT_FALSE(read(play, Json::array({Json::parse(c.data)}), error)) << c.data;
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
        EXPECT_NE(error.find("element 0"), std::string::npos) << error;
    }
    // All cases read into the same button, so a binding kept from any rejected list would show up
    // here.
    EXPECT_TRUE(play.onClick.empty()) << "a rejected list leaves the field as it was";
}

// The first row is the control. Each of the others switches off a single condition, so a failing
// row points to the condition that was ignored.
TEST_F(ButtonTest, AClickDoesNothingUnlessTheButtonIsActiveEnabledAndInteractable) {
    engine::GameObject& panel = element("Panel", {{0, 0}, {100, 100}});
    Button& play = button("Play", {{0, 0}, {100, 100}}, &panel);
    play.onClick.push_back({probeObject_, "UiClickProbe.Ring", nullptr});
    const struct {
        const char* what;
        bool panelActive, enabled, interactable, clicks;
    } cases[] = {{"pressable", true, true, true, true},
                 {"parent inactive", false, true, true, false},
                 {"component disabled", true, false, true, false},
                 {"not interactable", true, true, false, false}};
    for (const auto& c : cases) {
        // Every row sets all three states, so nothing carries over from the row before.
        panel.setActive(c.panelActive);
        play.setEnabled(c.enabled);
        play.setInteractable(c.interactable);
        // The probe's counter keeps growing across the rows, so each row compares against its own
        // starting value.
        const int before = probe_->rings;
        EXPECT_EQ(play.click(), c.clicks) << c.what;
        EXPECT_EQ(probe_->rings - before, c.clicks ? 1 : 0) << c.what;
    }
}

// Two broken bindings stand before the working one, so one ring shows that a failure does not end
// the run. click() still returns true, and the log numbers the bindings from 0.
TEST_F(ButtonTest, ABindingThatCannotBeCalledIsLoggedAndTheOthersStillRun) {
    engine::GameObject& doomed = make("Doomed");
    doomed.addComponent<ClickProbe>();
    Button& play = button("Play", {{0, 0}, {100, 100}});
    // Assigned directly, because read() would reject the unknown method Vanished before a click
    // could meet it.
    play.onClick = {{&doomed, "UiClickProbe.Ring", nullptr},
                    {probeObject_, "UiClickProbe.Vanished", nullptr},
                    {probeObject_, "UiClickProbe.Ring", nullptr}};
    engine_->scenes().destroy(doomed);
    // A frame passes before the click, so binding 0 meets an object that is already destroyed.
    step();
    EXPECT_TRUE(play.click());
    EXPECT_EQ(probe_->rings, 1);
    EXPECT_TRUE(engine::Log::contains("button /Canvas/Play binding 0: its target object is gone"));
    EXPECT_TRUE(engine::Log::contains("button /Canvas/Play binding 1: class UiClickProbe has no method"));
}

TEST_F(ButtonTest, PointerPressTintsAndReleaseOverTheButtonClicks) {
    Button& play = button("Play", {{100, 100}, {200, 200}});
    play.onClick.push_back({probeObject_, "UiClickProbe.Ring", nullptr});
    auto& image = *play.gameObject().getComponent<engine::Image>();

    ui_.hover({150, 150});
    EXPECT_EQ(image.tint(), play.highlightedColor);
    EXPECT_EQ(ui_.pointerDown(0, {150, 150}), engine::PointerTarget::Button);
    EXPECT_EQ(image.tint(), play.pressedColor);
    // Press at 150 and release at 160 both lie within the button's 100 to 200, so the small move
    // still makes a click. The release at 400 further down lies outside and makes none.
    EXPECT_TRUE(ui_.pointerUp(0, {160, 160}));
    EXPECT_EQ(probe_->rings, 1);

    ui_.pointerDown(0, {150, 150});
    EXPECT_FALSE(ui_.pointerUp(0, {400, 400})) << "released away from the button";
    EXPECT_EQ(probe_->rings, 1);
    EXPECT_NE(image.tint(), play.pressedColor);

    // The transition is removed before the button is disabled: the tint must then be plain white,
    // not the disabled colour.
    play.setTransition(engine::ButtonTransition::None);
    play.setInteractable(false);
    EXPECT_EQ(image.tint(), glm::vec4(1.0f));
}

TEST_F(ButtonTest, TheDragOfAFrameIsReadThroughTheFrameAndClearedAfterIt) {
    engine::GameObject& touch = element("Touch", {{0, 0}, {1280, 720}});
    // Fully transparent, yet the press below must still land on the touch field.
    touch.addComponent<engine::Image>().color = glm::vec4(0.0f);
    auto& field = touch.addComponent<engine::TouchDragField>();

    EXPECT_EQ(ui_.pointerDown(3, {600, 300}), engine::PointerTarget::TouchField);
    ui_.pointerMove(3, {610, 290});
    ui_.pointerMove(3, {615, 280});
    // Both moves of the frame add up: 10 + 5 across and 10 + 10 upwards. Screen y falls from 300
    // to 280, and the sign is flipped to give +20.
    EXPECT_EQ(field.drag(), glm::vec2(15, 20)) << "y up: the finger moved up the screen";
    step();
    EXPECT_EQ(field.drag(), glm::vec2(0.0f)) << "held still: no drag in the next frame";
    EXPECT_TRUE(field.isPressed());
    // Released where the finger last was, so the release brings no movement of its own into the
    // sum checked next.
    ui_.pointerUp(3, {615, 280});
    // Values given to addDrag are taken as they are, without the flip of y that pointer moves get.
    field.addDrag(4, -2);
    EXPECT_EQ(field.drag(), glm::vec2(4, -2));
    step();
    EXPECT_EQ(field.drag(), glm::vec2(0.0f));
    touch.setActive(false);
    field.addDrag(4, -2);
    EXPECT_EQ(field.drag(), glm::vec2(0.0f)) << "a hidden field takes no drag";
}

} // namespace
