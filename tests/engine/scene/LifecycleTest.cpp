/*
 * Pins down when the engine calls a behaviour's hooks and in what order, along with related scene
 * rules: delayed destruction, look-ups, paths, survival across scenes and transforms. Recorders
 * write "label.Hook" into one shared journal; a test sets up objects, empties the journal, acts or
 * steps frames, and compares what was written since. Small behaviour classes that override only
 * some hooks show which per-frame calls the engine delivers to them. Adding a component to a live
 * object already runs hooks, so most tests discard those entries before the part they check.
 */
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "support/EngineFixture.h"
#include "support/Recorder.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing_support::EarlyRecorder;
using testing_support::Recorder;

namespace {

// Classes that leave some per-frame hooks to Behaviour, which the engine then skips for them.
class UpdatesOnly : public engine::Behaviour {
public:
    // Shared by the derived classes below, so one list shows the order of calls across objects.
    // The fixture clears only the recorders' journal, so the test that uses this list empties it
    // itself.
    static inline std::vector<std::string> calls;
    void Update() override { calls.push_back("Update"); }
};
// Registers the class while the program's globals are initialised, before a test runs. The empty
// function adds nothing to the table.
const engine::ClassTable<UpdatesOnly> updatesOnlyTable("LifecycleUpdatesOnly", [](auto&) {});

// Code-only: it carries the registered class of its base but has a hook of its own.
class UpdatesAndLateUpdates : public UpdatesOnly {
public:
    void LateUpdate() override { calls.push_back("LateUpdate"); }
};

// Registered, with its override in a code-only base between it and Behaviour.
class FixedUpdatesThroughBase : public UpdatesAndLateUpdates {
public:
    void FixedUpdate() override { calls.push_back("FixedUpdate"); }
};
// Names UpdatesOnly, the nearest registered ancestor, because the direct base
// UpdatesAndLateUpdates has no table of its own.
const engine::ClassTable<FixedUpdatesThroughBase> fixedTable("LifecycleFixedUpdatesThroughBase", [](auto& t) {
    t.template inherits<UpdatesOnly>();
});

// Switches its target with itself, from inside its own hooks, so that a change of state starts another
// while the first is being delivered.
class SwitchesTarget : public testing_support::EarlyRecorder {
public:
    void OnEnable() override {
        // Writes its own entry before touching the target, so the journal shows the outer hook
        // ahead of those it sets off.
        Recorder::OnEnable();
        // The target is still empty when the component is added to a live object, since OnEnable
        // runs inside addComponent before the caller can set it.
        if (target) target->setActive(true);
    }
    void OnDisable() override {
        Recorder::OnDisable();
        if (target) target->setActive(false);
    }
};

} // namespace

// Checked at compile time: the mask must hold the hooks a class overrides and no others, so Update
// alone here, the full set for Recorder and 0 for Behaviour itself.
static_assert(engine::overriddenFrameHooks<UpdatesOnly>() == engine::Behaviour::kUpdate);
static_assert(engine::overriddenFrameHooks<Recorder>() == engine::Behaviour::kAllFrameHooks);
static_assert(engine::overriddenFrameHooks<engine::Behaviour>() == 0);

class LifecycleTest : public testing_support::EngineFixture {
protected:
    // The journal is static and outlives a test, so entries left by the previous one have to go
    // first.
    LifecycleTest() { Recorder::journal.clear(); }

    Recorder& recorder(const char* label, engine::GameObject& on) {
        auto& r = on.addComponent<Recorder>();
        r.label = label;
        return r;
    }
    // T must derive from Recorder, since the result is returned as a Recorder reference.
    template <class T> Recorder& recorderOf(const char* label, engine::GameObject& on) {
        auto& r = on.addComponent<T>();
        r.label = label;
        return r;
    }
    // Returns the entries so far and leaves the journal empty, so each comparison sees only what
    // happened since the last call.
    std::vector<std::string> take() { return std::exchange(Recorder::journal, {}); }
};

TEST_F(LifecycleTest, FirstFrameRunsStartBeforeUpdateAndLateUpdateAfter) {
    auto& a = make("A");
    a.addComponent<Recorder>().label = "a";
    // Awake and OnEnable ran when the component joined the live object (before the label was set).
    EXPECT_THAT(take(), ElementsAre("r.Awake", "r.OnEnable"));
    // A 20 ms frame is long enough for one fixed step, which comes after Start and before Update.
    step(1, 0.02f);
    EXPECT_THAT(take(), ElementsAre("a.Start", "a.FixedUpdate", "a.Update", "a.LateUpdate"));
    step(1, 0.01f);
    EXPECT_THAT(take(), ElementsAre("a.Update", "a.LateUpdate")); // no fixed step due in a 10 ms frame
}

TEST_F(LifecycleTest, EachBehaviourGetsTheFrameHooksItsOwnClassOverrides) {
    UpdatesOnly::calls.clear();
    make("Registered").addComponent<UpdatesOnly>();
    step(1, 0.02f);
    // The frame had a fixed step as well, but only the overridden hook is heard.
    EXPECT_THAT(std::exchange(UpdatesOnly::calls, {}), ElementsAre("Update"));

    // Its registered class is that of UpdatesOnly, so a choice made from the registered class
    // alone would lose LateUpdate.
    make("CodeOnly").addComponent<UpdatesAndLateUpdates>();
    step(1, 0.02f);
    EXPECT_THAT(std::exchange(UpdatesOnly::calls, {}), ElementsAre("Update", "Update", "LateUpdate"));

    make("ThroughBase").addComponent<FixedUpdatesThroughBase>();
    step(1, 0.02f);
    // Three objects are alive by now. FixedUpdate comes from the newest alone, Update from all
    // three, and LateUpdate from the two that have it. Each hook finishes for all objects before
    // the next begins.
    EXPECT_THAT(std::exchange(UpdatesOnly::calls, {}),
                ElementsAre("FixedUpdate", "Update", "Update", "Update", "LateUpdate", "LateUpdate"));
}

TEST_F(LifecycleTest, ExecutionOrderBeatsSceneOrderWithinEachHook) {
    auto& first = make("First");
    auto& second = make("Second");
    // The plain recorder sits on the earlier object, so scene order alone would put it first. The
    // early one still precedes it in each of the four hooks.
    recorder("late", first);
    recorderOf<EarlyRecorder>("early", second);
    take();
    step(1, 0.02f);
    EXPECT_THAT(take(), ElementsAre("early.Start", "late.Start", "early.FixedUpdate", "late.FixedUpdate",
                                    "early.Update", "late.Update", "early.LateUpdate", "late.LateUpdate"));
}

TEST_F(LifecycleTest, AwakeRunsForDisabledBehaviourButStartWaitsUntilEnabled) {
    auto& holder = make("Holder");
    holder.setActive(false);
    auto& r = recorder("r", holder);
    // Disabled while the object is still inactive, so the two switches can be lifted one at a
    // time: activating the object gives Awake only, and enabling the behaviour gives OnEnable,
    // with Start on the next step.
    r.setEnabled(false);
    EXPECT_TRUE(take().empty()); // inactive object: nothing yet
    holder.setActive(true);
    EXPECT_THAT(take(), ElementsAre("r.Awake"));
    step();
    EXPECT_TRUE(take().empty());
    r.setEnabled(true);
    step();
    EXPECT_THAT(take(), ElementsAre("r.OnEnable", "r.Start", "r.FixedUpdate", "r.Update", "r.LateUpdate"));
}

TEST_F(LifecycleTest, DeactivatingAParentDisablesChildrenAndReactivatingDoesNotAwakeAgain) {
    auto& parent = make("Parent");
    auto& child = make("Child", &parent.transform());
    recorder("p", parent);
    recorder("c", child);
    take();
    // Only the parent's own flag changes. The child keeps activeSelf but is no longer active in
    // the hierarchy, and its behaviour is disabled after the parent's.
    parent.setActive(false);
    EXPECT_FALSE(child.activeInHierarchy());
    EXPECT_TRUE(child.activeSelf());
    EXPECT_THAT(take(), ElementsAre("p.OnDisable", "c.OnDisable"));
    step();
    EXPECT_TRUE(take().empty());
    parent.setActive(true);
    EXPECT_THAT(take(), ElementsAre("p.OnEnable", "c.OnEnable"));
}

// A lamp that flickers: its object switched off and on many times within one frame. Each switch delivers
// its hooks in hook order (execution order, then scene order) whatever came before, with few behaviours
// and with more than a handful, and Start still runs once, on the next frame.
TEST_F(LifecycleTest, SwitchingAnObjectOffAndOnManyTimesInOneFrameKeepsTheHookOrder) {
    // One child gives two behaviours and forty give eighty, so both a short and a long delivery
    // are covered.
    for (int children : {1, 40}) {
        SCOPED_TRACE(testing::Message() << children << " children");
        auto& lamp = make("Lamp");
        std::vector<std::string> offs, ons, starts;
        for (int i = 0; i < children; ++i) {
            auto& child = make("Bulb", &lamp.transform());
            const std::string late = "late" + std::to_string(i), early = "early" + std::to_string(i);
            recorder("", child).label = late;
            recorderOf<EarlyRecorder>("", child).label = early;
            // Keeps all early entries ahead of all late ones, each group in order of creation.
            // With i = 1 the list is early0, late0; inserting at 1 gives early0, early1, late0,
            // and late1 is then appended.
            offs.insert(offs.begin() + i, early + ".OnDisable");
            offs.push_back(late + ".OnDisable");
            starts.insert(starts.begin() + i, early + ".Start");
            starts.push_back(late + ".Start");
        }
        // OnEnable is expected in the same order as OnDisable, so the label before the dot is
        // reused with the other hook name.
        for (const std::string& off : offs)
            ons.push_back(off.substr(0, off.find('.')) + ".OnEnable");
        take();
        std::vector<std::string> expected;
        // With forty children each flicker writes 80 + 80 entries, so 25 of them make 4000 to
        // compare.
        for (int flicker = 0; flicker < 25; ++flicker) {
            lamp.setActive(false);
            lamp.setActive(true);
            expected.insert(expected.end(), offs.begin(), offs.end());
            expected.insert(expected.end(), ons.begin(), ons.end());
        }
        EXPECT_EQ(take(), expected);
        step(1, 0.01f);
        std::vector<std::string> started = take();
        // Start runs for all behaviours before the frame's other hooks, so cutting the list to
        // that many entries drops the updates. Taking the smaller size avoids padding a short list
        // with empty strings.
        started.resize(std::min(started.size(), starts.size()));
        EXPECT_EQ(started, starts);
        // The next round reuses the same labels, so this lamp and its hooks must be gone from the
        // scene and the journal first.
        engine_->scenes().destroy(lamp);
        step(1, 0.01f);
        take();
    }
}

// A hook that switches another object starts a delivery inside the one running: the inner one is heard in
// full where it happens, and the outer one goes on with the behaviours it had left.
TEST_F(LifecycleTest, AHookThatSwitchesAnotherObjectIsHeardInPlaceAndTheOuterSwitchGoesOn) {
    auto& panel = make("Panel");
    auto& box = make("Box");
    auto& switcher = panel.addComponent<SwitchesTarget>();
    switcher.label = "switcher";
    // Set after the component was added, so building the scene switches nothing. From now on the
    // box follows the panel.
    switcher.target = engine::Handle<engine::GameObject>(box);
    recorder("text", panel);
    recorder("frame", panel);
    recorder("box", box);
    recorderOf<EarlyRecorder>("boxEarly", box);
    take();
    // Repeated so that a nested delivery which left something behind would upset the order of a
    // later round.
    for (int round = 0; round < 3; ++round) {
        panel.setActive(false);
        // The switcher runs first on the panel and turns the box off from inside its hook. Both of
        // the box's behaviours are heard there, the early one first, and only then the panel's
        // remaining two.
        EXPECT_THAT(take(), ElementsAre("switcher.OnDisable", "boxEarly.OnDisable", "box.OnDisable",
                                        "text.OnDisable", "frame.OnDisable"));
        EXPECT_FALSE(box.activeSelf());
        panel.setActive(true);
        EXPECT_THAT(take(), ElementsAre("switcher.OnEnable", "boxEarly.OnEnable", "box.OnEnable",
                                        "text.OnEnable", "frame.OnEnable"));
        EXPECT_TRUE(box.activeSelf());
    }
}

TEST_F(LifecycleTest, DestroyHappensAtTheEndOfTheFrameAndHandlesReadAsGone) {
    auto& doomed = make("Doomed");
    auto& child = make("Child", &doomed.transform());
    engine::Handle<engine::GameObject> handle(doomed);
    engine::Handle<Recorder> childRecorder(recorder("c", child));
    take();
    engine_->scenes().destroy(doomed);
    EXPECT_TRUE(handle); // still there until the frame ends
    // A 10 ms frame has no fixed step due. The doomed child still gets Start, Update and
    // LateUpdate in this last frame, followed by OnDisable and OnDestroy.
    step(1, 0.01f);
    EXPECT_FALSE(handle);
    EXPECT_FALSE(childRecorder);
    EXPECT_THAT(take(), ElementsAre("c.Start", "c.Update", "c.LateUpdate", "c.OnDisable", "c.OnDestroy"));
    EXPECT_EQ(engine_->scenes().find("Doomed"), nullptr);
}

TEST_F(LifecycleTest, DelayedDestroyWaitsForGameTime) {
    auto& doomed = make("Doomed");
    engine::Handle<engine::GameObject> handle(doomed);
    engine_->scenes().destroy(doomed, 0.5f);
    // The default frame has to reach half a second on its 30th step, as one of 1/60 s does: 29
    // frames make 0.483 s and 30 make 0.5 s.
    step(29);
    EXPECT_TRUE(handle);
    step(1);
    EXPECT_FALSE(handle);
}

TEST_F(LifecycleTest, LookUpsSkipInactiveObjectsAndFollowSceneOrder) {
    auto& hidden = make("Key");
    hidden.setTag("Key");
    // Made first with the same name and tag as the next object, so a look-up that ignored activity
    // would return it.
    hidden.setActive(false);
    auto& shown = make("Key");
    shown.setTag("Key");
    auto& later = make("Other");
    later.setTag("Key");
    recorder("hidden", hidden);
    auto& second = recorder("second", later);
    EXPECT_EQ(engine_->scenes().findWithTag("Key"), &shown);
    EXPECT_EQ(engine_->scenes().find("Key"), &shown);
    // Counts shown and later; hidden carries the tag too but is inactive.
    EXPECT_EQ(engine_->scenes().findAllWithTag("Key").size(), 2u);
    EXPECT_EQ(engine_->scenes().find<Recorder>(), &second);
    EXPECT_EQ(engine_->scenes().findByPath("/Other"), &later);
    EXPECT_EQ(engine_->scenes().findByPath("/Missing"), nullptr);
}

TEST_F(LifecycleTest, ObjectsMarkedToSurviveKeepTheirStateAcrossASceneSwitch) {
    auto& keeper = make("Keeper");
    auto& kept = recorder("kept", keeper);
    // The pending call belongs to the recorder and must still fire after the scene has changed,
    // half a second of game time later.
    kept.invoke("Ping", 0.5f);
    auto& leaver = make("Leaver");
    engine::Handle<engine::GameObject> gone(leaver);
    // Has to come before createScene, which takes the objects of the current scene with it at
    // once, as the leaver's handle shows without a step.
    engine_->scenes().dontDestroyOnLoad(keeper);
    EXPECT_EQ(keeper.path(), "//Keeper");
    engine_->scenes().createScene("Next");
    EXPECT_FALSE(gone);
    EXPECT_EQ(engine_->scenes().findByPath("//Keeper"), &keeper);
    stepSeconds(0.5f);
    EXPECT_EQ(kept.calls, 1);
}

TEST_F(LifecycleTest, APathNamesEveryParentAndMarksTheObjectsThatSurviveLoads) {
    auto& house = make("House");
    auto& door = make("Kitchen Door", &house.transform());
    auto& leaf = make("L", &door.transform());
    auto& keeper = make("Keeper");
    auto& kept = make("Kept Child", &keeper.transform());
    // Only the root is marked, yet its child's path gains the double slash as well, because the
    // whole subtree moves with it.
    engine_->scenes().dontDestroyOnLoad(keeper);
    const std::pair<engine::GameObject*, const char*> cases[] = {
        {&house, "/House"}, {&door, "/House/Kitchen Door"}, {&leaf, "/House/Kitchen Door/L"},
        {&keeper, "//Keeper"}, {&kept, "//Keeper/Kept Child"}};
    for (const auto& [object, path] : cases)
        EXPECT_EQ(object->path(), path);
}

TEST_F(LifecycleTest, ClassWideFieldsResetThroughTheRegistry) {
    // A static field keeps its value between tests and scenes, so only the registry's reset brings
    // it back to 0.
    Recorder::classCounter = 7;
    engine::ClassRegistry::instance().resetAllStatics();
    EXPECT_EQ(Recorder::classCounter, 0);
}

TEST_F(LifecycleTest, TransformKeepsWorldPoseWhenReparentedAndComposesRotations) {
    auto& parent = make("Parent");
    parent.transform().setPosition({10, 0, 0});
    parent.transform().setEulerAngles({0, 90, 0});
    auto& child = make("Child");
    child.transform().setPosition({10, 0, 5});
    // With true the child stays where it is in the world. Its world offset from the parent is (0,
    // 0, 5), which under a yaw of 90 becomes a local position of (-5, 0, 0).
    child.transform().setParent(&parent.transform(), true);
    glm::vec3 world = child.transform().position();
    EXPECT_NEAR(world.x, 10, 1e-4);
    EXPECT_NEAR(world.z, 5, 1e-4);
    // Yaw 90 turns +Z forward onto +X.
    glm::vec3 forward = parent.transform().forward();
    EXPECT_NEAR(forward.x, 1, 1e-4);
    EXPECT_NEAR(forward.z, 0, 1e-4);
    EXPECT_NEAR(parent.transform().eulerAngles().y, 90, 1e-3);
    // From (10, 0, 5) the target lies straight along world +Z. The child's local rotation
    // therefore has to cancel the parent's yaw of 90.
    child.transform().lookAt({10, 0, 10});
    EXPECT_NEAR(child.transform().forward().z, 1, 1e-4);
}
