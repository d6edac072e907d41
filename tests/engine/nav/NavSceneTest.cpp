#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavSystem.h"
#include "engine/physics/PhysicsSystem.h"
#include "support/SceneFolderFixture.h"

#include <gtest/gtest.h>

namespace {

class NavSceneTest : public testing_support::SceneFolderFixture {
protected:
    NavSceneTest() {
        engine::physics::install(*engine_);
        nav_ = &engine::nav::install(*engine_);
        useFolder(R"(["Yard"])");
    }
    engine::NavSystem* nav_ = nullptr;
};

TEST_F(NavSceneTest, LoadedSceneIsBakedAndItsAgentWalksAroundTheWall) {
    copyScene("nav/scenes/Yard.json");
    ASSERT_TRUE(engine_->scenes().loadSceneNow(0));
    ASSERT_NE(nav_->mesh(), nullptr);

    auto* dog = engine_->scenes().findByPath("/Dog")->getComponent<engine::NavMeshAgent>();
    ASSERT_NE(dog, nullptr);
    EXPECT_EQ(dog->speed(), 3.0f);
    ASSERT_TRUE(dog->setDestination({5.0f, 0.0f, 0.0f}));
    EXPECT_GT(dog->remainingDistance(), 15.0f);
    stepSeconds(10.0f);
    EXPECT_FALSE(dog->hasPath());
    const glm::vec3 at = dog->transform().position();
    EXPECT_NEAR(glm::distance(glm::vec3(at.x, 0.0f, at.z), glm::vec3(5.0f, 0.0f, 0.0f)), 0.5f, 0.05f);
    EXPECT_NEAR(at.y, 0.5f, 0.1f) << "feet on the floor, the object its base offset above";

    engine_->scenes().createScene("Elsewhere");
    EXPECT_EQ(nav_->mesh(), nullptr) << "the mesh goes with its scene";
}

// A scene that changes its geometry as it starts (the chapter scene shows one chapter and hides the other)
// gets the mesh of what stands when the mesh is first asked for, not of what stood as it loaded.
TEST_F(NavSceneTest, GeometryChangedAfterTheLoadAndBeforeTheFirstQueryIsInTheMesh) {
    copyScene("nav/scenes/Yard.json");
    ASSERT_TRUE(engine_->scenes().loadSceneNow(0));
    engine_->scenes().findByPath("/Wall")->setActive(false);

    auto* dog = engine_->scenes().findByPath("/Dog")->getComponent<engine::NavMeshAgent>();
    ASSERT_NE(dog, nullptr);
    ASSERT_TRUE(dog->setDestination({5.0f, 0.0f, 0.0f}));
    EXPECT_NEAR(dog->remainingDistance(), 10.0f, 0.5f) << "straight across where the wall stood";
}

} // namespace
