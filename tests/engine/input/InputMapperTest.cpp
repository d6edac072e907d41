/*
 * Feeds key, stick and drag events to a bare InputMapper and checks what takeFrame hands back: the
 * move and look vectors and the actions pressed. Events change the mapper's state, and takeFrame
 * turns that state into one frame, so held input shows again in the next frame while presses and
 * drags show once. The later tests write a bindings file to the temp folder and check that
 * InputBindings reads its own output back and refuses damaged input whole.
 */
#include "engine/input/InputMapper.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

using engine::InputBindings;
using engine::InputMapper;

TEST(InputMapperTest, HeldKeysAndTheLeftStickMoveWithinTheUnitCircle) {
    InputMapper mapper;
    // Opposite keys cancel, and W with D gives (1, 1), which is scaled to length 1, or 0.7071 each
    // way. A stick at (0.1, 0.1) is too close to rest to count. Stick y grows downward, so (0.5,
    // -0.5) moves (0.5, 0.5), and W plus a full push up still gives 1, not 2.
    const struct {
        std::vector<const char*> keys;
        glm::vec2 stick;
        glm::vec2 move;
    } cases[] = {{{"W"}, {0, 0}, {0, 1}},
                 {{"w", "Up"}, {0, 0}, {0, 1}},
                 {{"W", "S"}, {0, 0}, {0, 0}},
                 {{"Left"}, {0, 0}, {-1, 0}},
                 {{"W", "D"}, {0, 0}, {0.70710678f, 0.70710678f}},
                 {{}, {0.1f, 0.1f}, {0, 0}},
                 {{}, {0.5f, -0.5f}, {0.5f, 0.5f}},
                 {{"W"}, {0, -1}, {0, 1}}};
    // One mapper serves all the cases, so each must release its keys or they would add to the next
    // case's move.
    for (const auto& c : cases) {
        for (const char* key : c.keys)
            mapper.handleKey(key, true);
        mapper.handleAxis(engine::Stick::Left, c.stick.x, c.stick.y);
        const glm::vec2 move = mapper.takeFrame(1.0f / 60).move;
        EXPECT_NEAR(move.x, c.move.x, 1e-5f);
        EXPECT_NEAR(move.y, c.move.y, 1e-5f);
        for (const char* key : c.keys)
            mapper.handleKey(key, false);
    }
    // The last case leaves the stick pushed fully up; it has to be centred before a zero move can
    // prove that the keys were released.
    mapper.handleAxis(engine::Stick::Left, 0, 0);
    EXPECT_EQ(mapper.takeFrame(1.0f / 60).move, glm::vec2(0.0f)) << "released keys stop the move";
}

TEST(InputMapperTest, AnActionIsPressedOncePerKeyDown) {
    InputMapper mapper;
    mapper.handleKey("E", true);
    mapper.handleKey("E", true); // auto-repeat
    mapper.handleKey("Gamepad A", true);
    auto frame = mapper.takeFrame(0.016f);
    // Comparing the whole list shows that neither the repeat nor the second key adds another
    // entry.
    EXPECT_EQ(frame.pressed, std::vector<std::string>{"interact"});
    EXPECT_TRUE(mapper.takeFrame(0.016f).pressed.empty()) << "held, not pressed again";
    mapper.handleKey("E", false);
    mapper.handleKey("Escape", true);
    mapper.handleKey("F11", true);
    frame = mapper.takeFrame(0.016f);
    EXPECT_TRUE(frame.wasPressed("pause"));
    EXPECT_TRUE(frame.wasPressed("fullscreen"));
}

TEST(InputMapperTest, TheRightStickLooksBySpeedAndTheSettingsScaleAndInvertIt) {
    InputMapper mapper;
    mapper.handleAxis(engine::Stick::Right, 1.0f, -0.5f); // stick pushed up: look up
    // A full push for half a second gives 300, a rate of 600 a second, and half a push gives 150.
    // The y sign flips, so up is positive.
    EXPECT_EQ(mapper.takeFrame(0.5f).look, glm::vec2(300, 150));
    mapper.bindings().look.invertLook = true;
    mapper.bindings().look.lookScale = 2.0f;
    // The scale doubles both axes to 600 and 300; the inversion then turns only y around.
    EXPECT_EQ(mapper.takeFrame(0.5f).look, glm::vec2(600, -300));
    mapper.handleAxis(engine::Stick::Right, 0, 0);
    mapper.addLook({5, 6});
    // The scale of 2 and the inversion are still set here, yet (5, 6) comes through unchanged.
    EXPECT_EQ(mapper.takeFrame(0.5f).look, glm::vec2(5, 6)) << "the console's drag is taken as it is";
    EXPECT_EQ(mapper.takeFrame(0.5f).look, glm::vec2(0, 0)) << "once";
}

class BindingsFileTest : public ::testing::Test {
protected:
    // The process id in the name keeps test processes that run side by side from sharing a file.
    BindingsFileTest()
        : file_(std::filesystem::temp_directory_path() /
                ("bindings-" + std::to_string(::getpid()) + ".json")) {}
    ~BindingsFileTest() override { std::filesystem::remove(file_); }
    // The temporary stream closes at the end of the statement, so the text is on disk before a
    // load reads it, and it replaces what an earlier case wrote.
    void write(const std::string& text) { std::ofstream(file_) << text; }
    std::filesystem::path file_;
};

TEST_F(BindingsFileTest, SavedBindingsLoadBack) {
    InputBindings edited = InputBindings::defaults();
    edited.bind("Space", "interact");
    edited.unbind("E");
    edited.look.invertLook = true;
    std::string error;
    ASSERT_TRUE(edited.save(file_, error)) << error;
    // Loading over the defaults shows that the removal of E survives the file as well as the added
    // key.
    InputBindings loaded = InputBindings::defaults();
    ASSERT_TRUE(loaded.load(file_, error)) << error;
    // The key was bound as "Space"; looking it up in lower case shows that key names ignore case.
    EXPECT_EQ(loaded.actionOf("space"), "interact");
    EXPECT_EQ(loaded.actionOf("E"), "");
    EXPECT_TRUE(loaded.look.invertLook);
}

TEST_F(BindingsFileTest, ABrokenFileIsReportedAndChangesNothing) {
    const struct {
        const char* text;
        const char* message;
    } cases[] = {{"{\"keys\": {\"W\": ", "not valid JSON"},
                 {R"({"keys": {"W": "jump"}})", "key \"W\": \"jump\" is not an action"},
                 {R"({"lookScale": -1})", "\"lookScale\" must be a number above 0"},
                 {R"({"keys": [], "invertLook": false})", "\"keys\" must map key names to actions"},
                 {R"({"mouseSpeed": 3})", "unknown setting \"mouseSpeed\""}};
    for (const auto& c : cases) {
        write(c.text);
        InputBindings bindings = InputBindings::defaults();
        std::string error;
        EXPECT_FALSE(bindings.load(file_, error)) << c.text;
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
        EXPECT_NE(error.find(file_.filename().string()), std::string::npos) << error;
        // A refused file must leave the bindings as they were, even when other entries in it are
        // valid, as "invertLook" is beside the bad "keys".
        EXPECT_EQ(bindings.actionOf("W"), "forward");
        EXPECT_FLOAT_EQ(bindings.look.lookScale, 1.0f);
    }
    InputBindings bindings = InputBindings::defaults();
    std::string error;
    // The last case's file still exists, so a different name is needed to reach the unreadable
    // path.
    EXPECT_FALSE(bindings.load(file_.string() + ".missing", error));
    EXPECT_NE(error.find("cannot be read"), std::string::npos);
}

} // namespace
