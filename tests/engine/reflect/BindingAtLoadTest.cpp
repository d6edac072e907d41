#include "engine/ui/Button.h"
#include "reflect/support/ProbeLamp.h"
#include "reflect/support/ReflectScenes.h"

namespace {

using reflect_testing::Hum;
using reflect_testing::ProbeLamp;

class BindingAtLoadTest : public reflect_testing::ReflectScenes {
protected:
    BindingAtLoadTest() : ReflectScenes({"SwitchBoundAtLoad"}) {}
};

// The argument names an object by its id in the file, which only the load can resolve: the click that
// reaches it was decoded then.
TEST_F(BindingAtLoadTest, ABindingsMethodAndArgumentsAreResolvedWhenTheSceneIsRead) {
    ASSERT_TRUE(load("SwitchBoundAtLoad"));
    auto& scenes = engine_->scenes();
    auto* button = scenes.findByPath("/Hall/Switch")->getComponent<engine::Button>();
    auto* lamp = scenes.findByPath("/Hall/Lamp")->getComponent<ProbeLamp>();
    ASSERT_TRUE(button && lamp);
    EXPECT_TRUE(button->click());
    EXPECT_TRUE(button->click());
    EXPECT_EQ(lamp->aimedAt.get(), scenes.findByPath("/Hall/Stairs"));
    EXPECT_EQ(lamp->hum, Hum::Loud);
    EXPECT_EQ(lamp->lit, 2);
    EXPECT_EQ(button->onClick[0].argument(), engine::Json::parse(R"([4, "Loud"])")) << "kept as written";
}

} // namespace
