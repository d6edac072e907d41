/*
 * Registers a subclass and its base in both orders and checks that the registry joins them. A
 * table only records which base it inherits; the link is there once the class is looked up, and
 * through it the subclass gets the base's fields, methods and execution order.
 */
#include "engine/reflect/ClassRegistry.h"
#include "support/AssertTrap.h"

#include <gtest/gtest.h>

namespace {

class ProbeShade : public engine::Behaviour {
public:
    int opened = 0;
    void Open() { ++opened; }
};

class ProbeBlind : public ProbeShade {
public:
    int slats = 0;
};

// The derived class's table runs first: tables in one file run in the order they are written.
const engine::ClassTable<ProbeBlind> blindTable("ProbeBlind", [](auto& t) {
    t.template inherits<ProbeShade>();
    t.field("slats", &ProbeBlind::slats);
});

const engine::ClassTable<ProbeShade> shadeTable("ProbeShade", [](auto& t) {
    // An order that only the base sets, so finding -7 on the subclass proves it was inherited.
    t.order(-7);
    t.field("opened", &ProbeShade::opened);
    t.method("Open", &ProbeShade::Open);
});

TEST(BaseLinkTest, ASubclassRegisteredBeforeItsBaseIsLinkedToItWhenFirstLookedUp) {
    const engine::ClassInfo* blind = engine::ClassRegistry::instance().find("ProbeBlind");
    ASSERT_NE(blind, nullptr);
    EXPECT_EQ(blind->base, engine::ClassRegistry::instance().find("ProbeShade"));
    EXPECT_EQ(blind->executionOrder, -7) << "a class without an order of its own takes its base's";
    EXPECT_NE(blind->findField("opened"), nullptr);
    // Open is declared in ProbeShade, so &ProbeBlind::Open is a pointer to a member of the base;
    // the lookup by pointer must still reach the same entry as the lookup by name.
    EXPECT_EQ(blind->findMethod(engine::MemberKey::of(&ProbeBlind::Open)), blind->findMethod("Open"));
}

TEST(BaseLinkTest, TheLinkDoesNotDependOnWhichTableRunsFirst) {
    for (const bool baseFirst : {true, false}) {
        // A fresh registry for each order keeps the passes apart and lets the same two classes be
        // registered again under other names.
        engine::ClassRegistry registry;
        auto shade = [&] { engine::ClassTable<ProbeShade>(registry, "Shade", [](auto& t) { t.order(3); }); };
        auto blind = [&] {
            engine::ClassTable<ProbeBlind>(registry, "Blind",
                                           [](auto& t) { t.template inherits<ProbeShade>(); });
        };
        if (baseFirst)
            shade(), blind();
        else
            blind(), shade();
        const engine::ClassInfo* linked = registry.find("Blind");
        ASSERT_NE(linked, nullptr);
        EXPECT_EQ(linked->base, registry.find("Shade")) << (baseFirst ? "base first" : "subclass first");
        EXPECT_EQ(linked->executionOrder, 3);
    }
}

TEST(BaseLinkTest, ABaseThatIsNeverRegisteredIsReportedNamingBothClasses) {
    if (!HH_ASSERTIONS_ENABLED) GTEST_SKIP() << "assertions are compiled out";
    engine::ClassRegistry registry;
    engine::ClassTable<ProbeBlind>(registry, "Blind", [](auto& t) { t.template inherits<ProbeShade>(); });
    // The failure is expected from the lookup, not from the registration, since a base may still
    // be registered later.
    const std::string message = testing_support::AssertTrap::messageOf([&] { registry.find("Blind"); });
    EXPECT_NE(message.find("class Blind inherits"), std::string::npos) << message;
    EXPECT_NE(message.find("ProbeShade, which is not registered"), std::string::npos) << message;
}

} // namespace
