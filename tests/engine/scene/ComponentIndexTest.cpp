/*
 * Checks that component look-ups through the scene manager give live components in scene order,
 * whatever happened to their objects before. Each test builds objects with labelled recorders,
 * switches, destroys or moves them, and then compares the labels that come back. The fixture's
 * list helper asks both by C++ type and by registered class and expects the two answers to agree,
 * so a test that uses it covers both routes. Destruction shows only after a frame has been
 * stepped, while switching an object shows at once.
 */
#include "engine/reflect/ClassRegistry.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "support/EngineFixture.h"
#include "support/Recorder.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::IsEmpty;
using testing_support::EarlyRecorder;
using testing_support::Recorder;

namespace {

// A subclass the registry has never heard of: look-ups by its registered base must still find it.
class CodeOnlyRecorder : public Recorder {};

class ComponentIndexTest : public testing_support::EngineFixture {
protected:
    Recorder& recorder(const char* label, engine::GameObject& on) {
        auto& r = on.addComponent<Recorder>();
        r.label = label;
        return r;
    }
    engine::SceneManager& scenes() { return engine_->scenes(); }
    // Labels of findAll<Recorder>(), checked against the by-class variant.
    std::vector<std::string> allRecorders() {
        std::vector<std::string> labels;
        for (Recorder* r : scenes().findAll<Recorder>()) labels.push_back(r->label);
        const engine::ClassInfo& info = *engine::ClassRegistry::instance().find("Recorder");
        std::vector<engine::Component*> byClass = scenes().findObjectsOfClass(info);
        EXPECT_EQ(byClass.size(), labels.size());
        // A size mismatch above is reported but doesn't stop the function, so the loop is bounded
        // by both lists to stay inside the shorter one.
        for (std::size_t i = 0; i < byClass.size() && i < labels.size(); ++i)
            EXPECT_EQ(static_cast<Recorder*>(byClass[i])->label, labels[i]);
        // The single look-up must give the head of the full list, or null when the list is empty.
        EXPECT_EQ(scenes().findObjectOfClass(info), byClass.empty() ? nullptr : byClass.front());
        return labels;
    }
    std::string firstRecorder() {
        Recorder* r = scenes().find<Recorder>();
        return r ? r->label : "none";
    }
};

TEST_F(ComponentIndexTest, FollowsActivationOfTheObjectAndOfItsParent) {
    auto& parent = make("Parent");
    auto& child = make("Child", &parent.transform());
    recorder("child", child);
    EXPECT_EQ(firstRecorder(), "child");

    child.setActive(false);
    EXPECT_EQ(firstRecorder(), "none");
    child.setActive(true);
    EXPECT_EQ(firstRecorder(), "child");

    // The child's own flag stays on here. It drops out only because its parent is off, and so
    // returns with the parent without being switched itself.
    parent.setActive(false);
    EXPECT_EQ(firstRecorder(), "none");
    EXPECT_THAT(allRecorders(), IsEmpty());
    parent.setActive(true);
    EXPECT_EQ(firstRecorder(), "child");

    // A component added to an inactive object appears with it.
    auto& off = make("Off");
    off.setActive(false);
    recorder("off", off);
    EXPECT_THAT(allRecorders(), ElementsAre("child"));
    off.setActive(true);
    EXPECT_THAT(allRecorders(), ElementsAre("child", "off"));
}

TEST_F(ComponentIndexTest, KeepsSceneOrderWhenAnObjectComesAliveLate) {
    auto& early = make("Early");
    early.setActive(false);
    // Added while Early is off, so it can't be found yet, though Early comes first in the scene.
    recorder("early", early);
    auto& middle = make("Middle");
    recorder("middle", middle);
    auto& late = make("Late");
    recorder("late", late);
    // Added last of all, yet expected second below: order goes by the object's place in the scene
    // first, and by order of adding only within one object.
    recorder("first on Early, added later", early);

    EXPECT_EQ(firstRecorder(), "middle");
    // Coming alive must put Early's two recorders ahead of those already listed. Appending them
    // would give "middle" first.
    early.setActive(true);
    EXPECT_EQ(firstRecorder(), "early");
    EXPECT_THAT(allRecorders(), ElementsAre("early", "first on Early, added later", "middle", "late"));
    // Going off and straight back on must return the recorder to its old place between Early and
    // Late, not to the end.
    middle.setActive(false);
    middle.setActive(true);
    EXPECT_THAT(allRecorders(), ElementsAre("early", "first on Early, added later", "middle", "late"));
}

// Enough objects switched off for the index to sweep out its blanks, then some back on out of order.
TEST_F(ComponentIndexTest, ManyObjectsSwitchedOffAndOnKeepSceneOrder) {
    std::vector<engine::GameObject*> objects;
    for (int i = 0; i < 100; ++i) {
        objects.push_back(&make("Object"));
        recorder(std::to_string(i).c_str(), *objects.back());
    }
    // Objects 0 to 89 go off, which leaves 90 to 99 and makes 90 the first.
    for (int i = 0; i < 90; ++i) objects[std::size_t(i)]->setActive(false);
    EXPECT_EQ(firstRecorder(), "90");
    // Switches 50, 7 and 3 on and 95 off in the same pass. The result is 3, 7, 50 and then 90 to
    // 99 without 95, twelve in all, sorted by scene order and not by the order of switching.
    for (int i : {50, 7, 95, 3}) objects[std::size_t(i)]->setActive(i != 95);
    EXPECT_THAT(allRecorders(), ElementsAre("3", "7", "50", "90", "91", "92", "93", "94", "96", "97", "98", "99"));
    objects[3]->setActive(false);
    EXPECT_EQ(firstRecorder(), "7");
}

TEST_F(ComponentIndexTest, DestroyedObjectsAndComponentsLeaveAtTheEndOfTheFrame) {
    auto& doomed = make("Doomed");
    recorder("doomed", doomed);
    // This camera precedes the survivor's in the scene, so the look-up below can return lens only
    // once this one has gone.
    doomed.addComponent<engine::Camera>();
    auto& survivor = make("Survivor");
    recorder("survivor", survivor);
    auto& lens = survivor.addComponent<engine::Camera>();

    scenes().destroy(doomed);
    EXPECT_EQ(firstRecorder(), "doomed"); // still there until the frame ends
    step();
    EXPECT_EQ(firstRecorder(), "survivor");
    EXPECT_EQ(scenes().find<engine::Camera>(), &lens);

    // Destroys a single component this time. It also waits for the end of the frame, and the
    // recorder on the same object must stay.
    scenes().destroy(lens);
    EXPECT_EQ(scenes().find<engine::Camera>(), &lens);
    step();
    EXPECT_EQ(scenes().find<engine::Camera>(), nullptr);
    EXPECT_EQ(firstRecorder(), "survivor");
}

TEST_F(ComponentIndexTest, FindsSubclassesThroughTheirBase) {
    auto& a = make("A");
    a.addComponent<EarlyRecorder>().label = "registered subclass";
    auto& b = make("B");
    b.addComponent<CodeOnlyRecorder>().label = "code-only subclass";
    // Added to B after the code-only recorder, so getComponent<Recorder>() on B must give the
    // code-only one, while getComponents counts both.
    recorder("plain", b);

    EXPECT_THAT(allRecorders(), ElementsAre("registered subclass", "code-only subclass", "plain"));
    EXPECT_EQ(scenes().find<EarlyRecorder>()->label, "registered subclass");
    EXPECT_EQ(scenes().find<CodeOnlyRecorder>()->label, "code-only subclass"); // by RTTI: not registered
    EXPECT_EQ(b.getComponent<Recorder>()->label, "code-only subclass");
    EXPECT_EQ(b.getComponent<EarlyRecorder>(), nullptr);
    EXPECT_EQ(b.getComponents<Recorder>().size(), 2u);
    EXPECT_EQ(a.getComponent<engine::Behaviour>(), a.getComponent<Recorder>()); // an unregistered base
}

TEST_F(ComponentIndexTest, ThePersistentAreaComesAfterTheActiveSceneAndOutlivesALoad) {
    auto& keeper = make("Keeper");
    recorder("keeper", keeper);
    // Keeper was made before Local, but from here on it is listed after the objects of the active
    // scene.
    scenes().dontDestroyOnLoad(keeper);
    auto& local = make("Local");
    recorder("local", local);

    EXPECT_EQ(firstRecorder(), "local");
    EXPECT_THAT(allRecorders(), ElementsAre("local", "keeper"));
    local.setActive(false);
    EXPECT_EQ(firstRecorder(), "keeper");

    // Replaces the active scene with an empty one. The keeper stays listed, and objects made
    // afterwards still come ahead of it.
    scenes().createScene("Next");
    EXPECT_THAT(allRecorders(), ElementsAre("keeper"));
    recorder("next", make("Next object"));
    EXPECT_THAT(allRecorders(), ElementsAre("next", "keeper"));
}

// Type ids stand in for dynamic_cast only while each class table names its registered base.
TEST_F(ComponentIndexTest, ClassTablesNameEveryRegisteredBaseOfTheirClass) {
    const auto classes = engine::ClassRegistry::instance().all();
    for (const engine::ClassInfo* info : classes) {
        // A class without a factory can't be instantiated here, but it is still tested as a
        // possible base in the inner loop.
        if (!info->factory) continue;
        const std::unique_ptr<engine::Component> instance = info->factory();
        for (const engine::ClassInfo* other : classes) {
            bool named = false;
            // Walks from the class itself up its chain of named bases, so named is true when other
            // is the class or one of its registered ancestors.
            for (const engine::ClassInfo* c = info; c; c = c->base) named = named || c == other;
            // Has to agree in both directions for each pair: a base left out of a table and a base
            // wrongly named there both fail, and the message gives the two classes.
            EXPECT_EQ(other->isInstance(*instance), named) << info->name << " and " << other->name;
        }
    }
}

} // namespace
