// The shipped chapter-3 scene holds what the chapter's script, the hub and the hunters address, and its
// traps and navigation keep the stage chain in order.
#include "chapters/Chapter3Handler.h"
#include "enemies/DogAttack.h"
#include "enemies/PatrolBehaviorNew.h"
#include "engine/anim/Animation.h"
#include "engine/nav/NavMesh.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/world/SceneManager.h"
#include "interaction/Events_Scripts.h"
#include "interaction/RayCastingObjects.h"
#include "menu/Menu_S.h"
#include "support/GameFixture.h"

#include <map>

namespace {

using engine::GameObject;
using engine::NavPathStatus;

// Where the walks of the navigation test begin.
constexpr glm::vec3 kMonsterStart{2.0f, 0.0f, 8.0f};

// Loads the chapter scene afresh for each test and gives the tests short ways to read its buttons,
// paths and trigger boxes.
class Chap3SceneTest : public game_testing::GameFixture {
protected:
    void SetUp() override {
        // A static, set before the load so that scripts starting with the scene already see this
        // selection.
        game::Menu_S::level_Selectr = 2;
        load("Chap3");
        step();
        handler = scenes().find<game::Chapter3Handler>();
        // A fatal failure in SetUp keeps the test body from running, so the tests use the handler
        // without checking it again.
        ASSERT_NE(handler, nullptr);
    }
    GameObject& object(const std::string& path) {
        GameObject* found = scenes().findByPath(path);
        EXPECT_NE(found, nullptr) << path;
        return *found;
    }
    // The methods the buttons under `o` call, active or not.
    std::vector<std::string> calls(const GameObject& o) {
        // Methods come in button order, then in binding order within a button, so comparing the
        // list also fixes the order in which one button makes its calls.
        std::vector<std::string> methods;
        for (const engine::Button* b : o.getComponentsInChildren<engine::Button>(true))
            for (const engine::ButtonBinding& binding : b->onClick)
                methods.push_back(binding.method());
        return methods;
    }
    // Only the status is kept. The tests ask whether a path is Complete and treat the other
    // results alike.
    NavPathStatus walk(glm::vec3 from, glm::vec3 to) {
        engine::NavMeshPath path;
        engine::NavMesh(*engine_).calculatePath(from, to, path);
        return path.status;
    }
    // Takes the zone as a box along the world axes, centred on its position. `size` is the full
    // extent, so a size of 4 on x reaches 2 to each side, and a point right on a face counts as
    // inside.
    bool inside(glm::vec3 point, const GameObject& zone, glm::vec3 size) {
        const glm::vec3 d = glm::abs(point - zone.transform().position());
        return d.x <= size.x / 2 && d.y <= size.y / 2 && d.z <= size.z / 2;
    }

    // Owned by the loaded scene, not by the fixture, and looked up again in each SetUp.
    game::Chapter3Handler* handler = nullptr;
};

TEST_F(Chap3SceneTest, TheChainFindsEveryElementItReaches) {
    const auto& h = *handler;
    // Checked with ASSERT because enemy[2] is read next.
    ASSERT_GE(h.enemy.size(), 4u);
    ASSERT_TRUE(h.enemy[2]);
    EXPECT_EQ(h.enemy[2]->get<game::DogAttack>().doggy, 0);
    for (const auto* perVariant :
         {&h.monstrSlipCam, &h.enemyPendHit, &h.enmyGlass, &h.monstAtBarel, &h.monsCrying}) {
        // One element for each of four variants, and none of the handles may be empty: an array of
        // the right length can still hold a gap.
        ASSERT_EQ(perVariant->size(), 4u);
        for (const auto& element : *perVariant)
            EXPECT_TRUE(element);
    }
    EXPECT_EQ(h.particles_Chap3.size(), 19u);
    EXPECT_EQ(h.pickups.size(), 4u);
    EXPECT_EQ(h.audioClips.size(), 7u);
    for (const auto& shard : h.brokenGlasses)
        EXPECT_FALSE(shard->get<engine::Rigidbody>().useGravity());
    const auto& carrier = h.barrelParent->get<game::PatrolBehaviorNew>();
    // The carrier must start switched off, with its two patrol points already filled in.
    EXPECT_FALSE(carrier.enabled());
    EXPECT_EQ(carrier.patrolPoints.size(), 2u);
    EXPECT_EQ(h.barrel->transform().parent(), &h.barrelParent->transform());
    // The trigger hangs under marker 14, the marker whose button calls OnclickBarrel_KICK in the
    // next test, so it moves and is shown or hidden with that marker.
    EXPECT_EQ(h.barrelTriger->transform().parent(), &h.particles_Chap3[14]->transform());

    const auto& hub = *scenes().find<game::RayCastingObjects>();
    EXPECT_EQ(hub.all_Doors.size(), 12u);
    EXPECT_EQ(hub.all_ObjDevics.size(), 21u);
    EXPECT_EQ(hub.allMusicSources.size(), 12u);
    const auto& events = *scenes().find<game::Events_Scripts>();
    EXPECT_EQ(events.Discriptions.size(), 19u);
    EXPECT_EQ(events.camSwicthes.size(), 4u);
}

TEST_F(Chap3SceneTest, ActionButtonsSitOnTheMarkersOfTheirStages) {
    // Lists just the markers that carry a button. A marker not in the map must have none: marker 0
    // expects an empty list, marker 14 expects the kick.
    const std::map<int, std::vector<std::string>> expected = {
        {1, {"Chapter3Handler.DROP_Objects"}},   {3, {"Chapter3Handler.DROP_Objects"}},
        {7, {"Chapter3Handler.DROP_Objects"}},   {10, {"Chapter3Handler.DROP_Objects"}},
        {13, {"Chapter3Handler.DROP_Objects"}},  {14, {"Chapter3Handler.OnclickBarrel_KICK"}},
        {15, {"Chapter3Handler.Onclick_Fires"}}, {16, {"Chapter3Handler.Onclick_Fires"}},
        {17, {"Chapter3Handler.Onclick_Fires"}}, {18, {"Chapter3Handler.Onclick_Fires"}},
    };
    for (int m = 0; m < 19; ++m) {
        const auto it = expected.find(m);
        EXPECT_EQ(calls(*handler->particles_Chap3[m]),
                  it == expected.end() ? std::vector<std::string>{} : it->second)
            << "M" << m;
    }
    EXPECT_EQ(calls(object("/GameCanvas/PlayScreen/handgui")),
              std::vector<std::string>{"Chapter3Handler.PickUp_Objects"});
    // The order counts: EnableMonster is bound before Resume.
    EXPECT_EQ(calls(object("/ScreensCanvas/Clear/Card/Continue")),
              (std::vector<std::string>{"Chapter3Handler.EnableMonster", "Chapter3Handler.Resume"}));
}

TEST_F(Chap3SceneTest, EveryPickUpCarriesOnlyAMeshCollider) {
    // Entries 19 and 20 used below are the last two of the 21 devices that the chain test counts.
    const auto& devices = scenes().find<game::RayCastingObjects>()->all_ObjDevics;
    std::vector<const GameObject*> pickUps = {&object("/Ch3Props/Meat"), &object("/Ch3Props/OilCan"),
                                              &object("/Ch3Props/BarrelCarrier/BarrelChock"),
                                              devices[19].get(), devices[20].get()};
    for (const auto& p : handler->pickups)
        pickUps.push_back(p.get());
    for (const GameObject* p : pickUps) {
        // Inactive children are searched too, so a collider that is switched off still counts.
        // There must be exactly one before colliders[0] is read.
        const auto colliders = p->getComponentsInChildren<engine::Collider>(true);
        ASSERT_EQ(colliders.size(), 1u) << p->name();
        EXPECT_NE(dynamic_cast<const engine::MeshCollider*>(colliders[0]), nullptr) << p->name();
    }
}

TEST_F(Chap3SceneTest, ThePendulumEntersItsZoneOnceHoistedAndNeverAfterTheSwing) {
    GameObject& pendulum = *handler->pendulum;
    GameObject& zone = *handler->penduTriger;
    const glm::vec3 zoneSize = zone.get<engine::BoxCollider>().size();
    const GameObject& bob = object("/Ch3Props/Pendulum/Bob");
    ASSERT_TRUE(bob.compareTag(engine::Tag("PenduON")));
    // The pendulum is made active before its clips are played and its hanging place is measured.
    pendulum.setActive(true);
    EXPECT_FALSE(inside(bob.transform().position(), zone, zoneSize)) << "hanging, it is out of the zone";
    pendulum.get<engine::Animation>().play("Setting Up Pendulum");
    // Gives the hoisting clip 2.2 s before the bob's place is measured.
    stepSeconds(2.2f);
    EXPECT_TRUE(inside(bob.transform().position(), zone, zoneSize)) << "hoisted, it waits in the zone";

    pendulum.get<engine::Animation>().play("Pendulum 1");
    int entries = 0;
    // The hoisted bob already stands in the zone, so it starts as true and leaving does not count.
    // Only a step from outside to inside adds an entry: inside, outside, outside gives 0, inside,
    // outside, inside gives 1.
    bool wasInside = true;
    // Runs 300 frames, so a late swing back into the zone is caught as well as an early one.
    for (int frame = 0; frame < 5 * 60; ++frame) {
        step();
        const bool now = inside(bob.transform().position(), zone, zoneSize);
        if (now && !wasInside) ++entries;
        wasInside = now;
    }
    EXPECT_EQ(entries, 0);
    EXPECT_FALSE(wasInside);
    const glm::vec3 rest = bob.transform().position();
    EXPECT_NEAR(rest.x, 2.0f, 0.1f);
    EXPECT_NEAR(rest.z, 5.0f, 0.1f) << "it settles over the strike spot";
    // Together these lines keep the zone's lower face between 5.5 and 6.5. A zone centred at 7
    // with a height of 2 has its lower face at 6 and passes.
    EXPECT_LT(zone.transform().position().y - zoneSize.y / 2, 6.5f);
    EXPECT_GT(zone.transform().position().y - zoneSize.y / 2, 3.5f + 2.0f) << "above the player's reach";
}

TEST_F(Chap3SceneTest, TheMonsterReachesTheGlassButNeverThePlayer) {
    // These two walks must succeed for the refusals below to mean something: from a start off the
    // mesh, no path would be Complete and the loop would pass for the wrong reason.
    EXPECT_EQ(walk(kMonsterStart, {26.0f, 0.0f, 6.0f}), NavPathStatus::Complete) << "down the east corridor";
    EXPECT_EQ(walk(kMonsterStart, {13.0f, 0.0f, 3.5f}), NavPathStatus::Complete) << "to the ramp's foot";
    // Places on the player's side, at ground height and at 3.5. A path that gets only part of the
    // way is accepted, since the monster still does not arrive.
    for (const glm::vec3 playerSide :
         {glm::vec3{-6, 0, -14}, glm::vec3{2, 3.5f, 13}, glm::vec3{16.5f, 3.5f, 6},
          glm::vec3{13, 3.5f, 12.5f}, glm::vec3{-19, 0, -7}})
        EXPECT_NE(walk(kMonsterStart, playerSide), NavPathStatus::Complete)
            << playerSide.x << " " << playerSide.y << " " << playerSide.z;
}

TEST_F(Chap3SceneTest, EveryCutSceneCameraDrawsBelowTheMainCamera) {
    // The main camera's depth is the limit, and the comparison is strict: a cut-scene camera with
    // the same depth fails too.
    const float main = object("/Player/MainCamera").get<engine::Camera>().depth();
    for (const auto& cam :
         {handler->eventComonCam, handler->pendulumCam, handler->bGlassCam, handler->monsCryingCam,
          handler->monstrSlipCam[1], handler->monstrSlipCam[2], handler->monstrSlipCam[3]})
        EXPECT_LT(cam->get<engine::Camera>().depth(), main) << cam->name();
}

} // namespace
