/*
 * Checks what a field can demand of single elements of its array: that they exist, refer to an
 * object, and hold a given component. The demands are stored with the field in the registry, where
 * the loader reads them and refuses a scene that leaves one unmet. A demand tied to one named
 * scene is not enforced by the loader but can be asked through unmetNeed.
 */
#include "engine/core/Log.h"
#include "engine/reflect/ClassRegistry.h"
#include "reflect/support/ProbeLamp.h"
#include "reflect/support/ReflectScenes.h"

#include <gmock/gmock.h>

namespace {

using reflect_testing::ProbeLamp;

class IndexedNeedTest : public reflect_testing::ReflectScenes {
protected:
    IndexedNeedTest()
        : ReflectScenes({"BulbsFilled", "BulbMissing", "BulbEmpty", "BulbWithoutLamp", "BulbsUnnamed"}) {}
};

TEST_F(IndexedNeedTest, TheDeclarationIsDataOnTheFieldForAnyReaderOfTheRegistry) {
    const engine::FieldInfo* bulbs = engine::ClassRegistry::instance().find("ProbeLamp")->findField("bulbs");
    ASSERT_NE(bulbs, nullptr);
    ASSERT_EQ(bulbs->needs.size(), 3u);
    EXPECT_EQ(bulbs->needs[0].indices, (std::vector<std::size_t>{0, 1}));
    // typeid(void) stands for no component in particular, while the next need asks for a ProbeLamp
    // at element 1.
    EXPECT_EQ(bulbs->needs[0].component, typeid(void));
    EXPECT_EQ(bulbs->needs[1].indices, (std::vector<std::size_t>{1}));
    EXPECT_EQ(bulbs->needs[1].component, typeid(ProbeLamp));
    EXPECT_EQ(bulbs->needs[1].scene, "");
    EXPECT_EQ(bulbs->needs[2].indices, (std::vector<std::size_t>{0, 1, 2}));
    EXPECT_EQ(bulbs->needs[2].scene, "BulbsFilled");
}

TEST_F(IndexedNeedTest, ASceneThatFillsEveryNeededElementStarts) {
    ASSERT_TRUE(load("BulbsFilled"));
    EXPECT_NE(engine_->scenes().findByPath("/Porch/Lamp"), nullptr);
    EXPECT_TRUE(errorsWith("").empty());
}

// The need of that one scene is left to the scene checker, which asks the same question of the built scene.
TEST_F(IndexedNeedTest, TheLoaderLeavesANeedOfOneNamedSceneToTheChecker) {
    ASSERT_TRUE(load("BulbsFilled"));
    const engine::ClassInfo* lamp = engine::ClassRegistry::instance().find("ProbeLamp");
    const engine::FieldInfo* bulbs = lamp->findField("bulbs");
    const engine::Component* component = lamp->componentOf(*engine_->scenes().findByPath("/Porch/Lamp"));
    ASSERT_NE(component, nullptr);
    // The scene has loaded although its array has 2 elements and this need also wants index 2, so
    // the loader cannot have asked. Index 1 is within the array and meets the same need.
    EXPECT_EQ(engine::unmetNeed(*component, *bulbs, bulbs->needs[2], 2),
              "element 2 is missing: the array has 2 elements");
    EXPECT_EQ(engine::unmetNeed(*component, *bulbs, bulbs->needs[2], 1), "");
}

TEST_F(IndexedNeedTest, AMissingElementIsOneErrorNamingFileObjectFieldAndIndexAndTheSceneDoesNotStart) {
    const struct {
        const char* scene;
        const char* line;
    } cases[] = {
        {"BulbMissing",
         "BulbMissing.json: /Porch/Lamp: ProbeLamp.bulbs: element 1 is missing: the array has 1 element"},
        {"BulbEmpty",
         "BulbEmpty.json: /Porch/Lamp: ProbeLamp.bulbs: element 1 is missing: it refers to no object"},
        {"BulbWithoutLamp", "BulbWithoutLamp.json: /Porch/Lamp: ProbeLamp.bulbs: element 1 (/Porch/Plain) "
                            "has no ProbeLamp component"},
        {"BulbsUnnamed",
         "BulbsUnnamed.json: /Porch/Lamp: ProbeLamp.bulbs: element 0 is missing: the array has 0 elements"},
    };
    for (const auto& c : cases) {
        // Without this, the errors of the case before would be counted again.
        engine::Log::clear();
        EXPECT_FALSE(load(c.scene)) << c.scene;
        // Exactly one line is allowed, though element 1 is wanted by two needs and an empty array
        // lacks both 0 and 1; the first missing element is the one reported.
        EXPECT_THAT(errorsWith("ProbeLamp.bulbs"), testing::ElementsAre(c.line));
        EXPECT_EQ(errorsWith("did not start").size(), 1u) << c.scene;
    }
}

} // namespace
