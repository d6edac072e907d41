/*
 * Runs a FirstPersonController in a small scene and checks where the player ends up and which way
 * it faces. The fixture installs physics and input, then builds a canvas with a joystick and a
 * touch field beside a player with a camera pivot. Look input reaches the controller directly or
 * through a script that copies the field's drag, while movement comes from the joystick. Tests set
 * input first and then step, because it takes effect during a frame.
 */
#include "engine/input/FirstPersonController.h"

#include "engine/input/InputCommands.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/reflect/ClassRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "support/EngineFixture.h"

namespace {

using engine::FirstPersonController;
namespace commands = engine::input_commands;

// What the game's own look script does: copy the field's drag into the controller every frame.
class LookFeeder : public engine::Behaviour {
public:
    engine::Handle<engine::TouchDragField> field;
    engine::Handle<FirstPersonController> controller;
    // Sets the input on every frame, even when there was no drag, so the controller gets zero
    // again once the finger rests.
    void Update() override { controller->setLookInput(field->drag()); }
};
const engine::ClassTable<LookFeeder> feederTable("InputTestLookFeeder", [](auto&) {});

class FirstPersonControllerTest : public testing_support::EngineFixture {
protected:
    // The systems are installed before any component that relies on them is added. The joystick
    // and the touch field each get an Image beside them, and their rectangles do not overlap, so a
    // pointer lands on one or the other.
    FirstPersonControllerTest() {
        engine::physics::install(*engine_);
        engine::input::install(*engine_);
        engine::GameObject& canvas = make("Canvas");
        canvas.addComponent<engine::Canvas>();
        engine::GameObject& stick = make("Joystick", &canvas.transform());
        stick.addComponent<engine::RectTransform>().setTopLeftRect({{40, 460}, {240, 660}});
        stickImage_ = &stick.addComponent<engine::Image>();
        joystick_ = &stick.addComponent<engine::Joystick>();
        engine::GameObject& touch = make("Touch", &canvas.transform());
        touch.addComponent<engine::RectTransform>().setTopLeftRect({{640, 0}, {1280, 720}});
        touch.addComponent<engine::Image>();
        field_ = &touch.addComponent<engine::TouchDragField>();

        player_ = &make("Player");
        player_->transform().setPosition({0, 1.1f, 0});
        pivot_ = &make("Pivot", &player_->transform());
        pivot_->transform().setLocalPosition({0, 0.6f, 0});
        controller_ = &player_->addComponent<FirstPersonController>();
        controller_->joystick = joystick_;
        controller_->cameraPivot = &pivot_->transform();
    }

    // The floor is 1 thick around y = -0.5, so its top is at y = 0. The wall is 0.4 thick around z
    // = 2, so the face towards the player is at z = 1.8.
    void addFloorAndWall() {
        engine::GameObject& floor = make("Floor");
        floor.transform().setPosition({0, -0.5f, 0});
        floor.addComponent<engine::BoxCollider>().setSize({40, 1, 40});
        engine::GameObject& wall = make("Wall");
        wall.transform().setPosition({0, 1.5f, 2});
        wall.addComponent<engine::BoxCollider>().setSize({40, 3, 0.4f});
    }

    float yaw() const { return player_->transform().eulerAngles().y; }

    engine::Image* stickImage_ = nullptr;
    engine::Joystick* joystick_ = nullptr;
    engine::TouchDragField* field_ = nullptr;
    engine::GameObject* player_ = nullptr;
    engine::GameObject* pivot_ = nullptr;
    FirstPersonController* controller_ = nullptr;
};

TEST_F(FirstPersonControllerTest, LookTurnsTheBodyAndTiltsTheCameraWithinThePitchLimit) {
    controller_->lookSensitivity = {0.2f, 0.1f};
    // 100 units at 0.2 degrees each turn the body by 20. The second step must add nothing, since
    // the input is cleared once used.
    controller_->setLookInput({100, 0});
    step();
    EXPECT_NEAR(yaw(), 20.0f, 1e-3f);
    EXPECT_EQ(controller_->lookInput(), glm::vec2(0.0f)) << "the input is used once";
    step();
    EXPECT_NEAR(yaw(), 20.0f, 1e-3f);

    controller_->setLookInput({0, -300}); // dragged down: look down
    step();
    EXPECT_NEAR(controller_->pitch(), 30.0f, 1e-3f);
    // Looking down 30 degrees gives a forward y of -sin(30), which is -0.5.
    EXPECT_NEAR(pivot_->transform().forward().y, -0.5f, 1e-4f);
    // The rows build on each other, starting from a pitch of 30. At 0.1 degrees per unit, -2000
    // asks for 230 and is held at 80. The last row moves from -80 to -50 at once, which shows that
    // the stored pitch is limited and that no excess has to be undone first.
    const struct {
        float dragY, pitch;
    } clamps[] = {{-2000, 80}, {-10, 80}, {5000, -80}, {300, -80}, {-300, -50}};
    for (const auto& c : clamps) {
        controller_->setLookInput({0, c.dragY});
        step();
        EXPECT_NEAR(controller_->pitch(), c.pitch, 1e-3f) << c.dragY;
    }
    EXPECT_NEAR(yaw(), 20.0f, 1e-3f) << "tilting never turns the body";
}

TEST_F(FirstPersonControllerTest, TheGameFeedsTheTouchDragIntoTheLookInput) {
    auto& feeder = make("MyScript").addComponent<LookFeeder>();
    feeder.field = field_;
    feeder.controller = controller_;
    commands::setLook(*engine_, 50, 0);
    // A single step has to carry the drag through the field, the script and the controller. The 50
    // units turn the body 10 degrees, at 0.2 degrees each.
    step();
    EXPECT_NEAR(yaw(), 10.0f, 1e-3f);
    step();
    EXPECT_NEAR(yaw(), 10.0f, 1e-3f) << "the drag of one frame turns once";

    auto& ui = *engine_->system<engine::UiSystem>();
    // The pointer goes down inside the touch field, whose left edge is at 640. Moving it by 25
    // units adds 5 degrees to the 10 already there.
    ui.pointerDown(1, {900, 400});
    ui.pointerMove(1, {925, 400});
    step();
    EXPECT_NEAR(yaw(), 15.0f, 1e-3f) << "a finger on the touch field turns too";
}

TEST_F(FirstPersonControllerTest, TheJoystickWalksThePlayerRelativeToItsFacing) {
    controller_->walkSpeed = 3.0f;
    // Facing +x, a stick pushed forward has to move the player along x and leave z alone. At 3
    // units per second, one second covers 3.
    player_->transform().setEulerAngles({0, 90, 0}); // facing +x
    commands::setMove(*engine_, 0, 1);
    stepSeconds(1.0f);
    EXPECT_NEAR(player_->transform().position().x, 3.0f, 0.06f);
    EXPECT_NEAR(player_->transform().position().z, 0.0f, 1e-3f);
    EXPECT_EQ(joystick_->axes(), glm::vec2(0, 1));

    // The move command is still held here, so the player can only stand still because the hidden
    // joystick gives no input.
    stickImage_->setEnabled(false); // the play controls are hidden
    const glm::vec3 before = player_->transform().position();
    stepSeconds(0.5f);
    EXPECT_EQ(player_->transform().position(), before);
    stickImage_->setEnabled(true);
    // Released before the next step, so showing the joystick again does not set the player
    // walking.
    commands::release(*engine_);
    step(2);
    EXPECT_EQ(player_->transform().position(), before);
}

TEST_F(FirstPersonControllerTest, WithACharacterControllerThePlayerSlidesAlongAWallAndCannotPassIt) {
    addFloorAndWall();
    auto& body = player_->addComponent<engine::CharacterController>();
    body.setHeight(2.0f);
    body.setRadius(0.4f);
    step();
    commands::setMove(*engine_, 1, 1); // forward and right: into the wall at an angle
    float highestZ = -1.0f;
    for (int frame = 0; frame < 180; ++frame) {
        step();
        // Follows the furthest point over all frames, so passing into the wall for a moment is
        // caught even if the body is pushed back later.
        highestZ = std::max(highestZ, player_->transform().position().z);
    }
    const glm::vec3 at = player_->transform().position();
    // The wall's face is at 2.0 - 0.2 = 1.8, and a capsule of radius 0.4 stops with its centre at
    // 1.4. The 0.05 is slack.
    EXPECT_LT(highestZ, 2.0f - 0.2f - 0.4f + 0.05f) << "the capsule stops at the wall's face";
    EXPECT_GT(highestZ, 1.2f) << "and it got there";
    EXPECT_GT(at.x, 3.0f) << "sliding along it";
    EXPECT_NEAR(at.y, 1.1f, 0.15f) << "standing on the floor";

    // Now pushes straight at the wall for a second from where the slide ended, and the same limit
    // has to hold.
    commands::setMove(*engine_, 0, 1);
    stepSeconds(1.0f);
    EXPECT_LT(player_->transform().position().z, 2.0f - 0.2f - 0.4f + 0.05f);
}

} // namespace
