/*
 * Checks that a tag name maps to a single id, first through Tag alone, then through game objects
 * and scene look-ups. No test clears the name table, so the names expected to be missing are
 * passed to look-ups alone.
 */
#include "engine/scene/Tag.h"

#include "engine/scene/GameObject.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>
#include <string>
#include <thread>
#include <vector>

using engine::Tag;

TEST(TagTest, NamesInternToOneIdEachAndUntaggedIsTheDefault) {
    EXPECT_EQ(Tag(), Tag("Untagged"));
    EXPECT_EQ(Tag().id(), 0u);
    EXPECT_EQ(Tag().name(), "Untagged");

    const Tag door("TagTest.Door");
    EXPECT_EQ(door, Tag(std::string("TagTest.") + "Door"));
    EXPECT_NE(door, Tag("TagTest.door")) << "tags are case-sensitive";
    EXPECT_NE(door, Tag());
    EXPECT_EQ(door.name(), "TagTest.Door");
    EXPECT_EQ(Tag::find("TagTest.Door"), door);
}

TEST(TagTest, LookingANameUpDoesNotInternIt) {
    EXPECT_FALSE(Tag::find("TagTest.NeverMade"));
    // Had the first look-up added the name, this second one would find it.
    EXPECT_FALSE(Tag::find("TagTest.NeverMade"));
}

// Scenes load on other threads than the one that runs them: the same name interned at once from several
// threads still gives one id.
TEST(TagTest, ConcurrentInterningAgrees) {
    constexpr int kThreads = 4;
    constexpr int kNames = 200;
    std::vector<std::vector<Tag>> seen(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&, t] {
            // The threads walk the same names in the same order, so they tend to meet on a name
            // that is new to the table. Each appends to its own inner vector, made before the
            // threads start, so seen needs no lock.
            for (int i = 0; i < kNames; ++i)
                seen[t].push_back(Tag("TagTest.Concurrent" + std::to_string(i)));
        });
    for (auto& thread : threads)
        thread.join();
    // Entry i came from the same name in each thread, so the whole vectors compare equal only if
    // the tags agree name by name.
    for (int t = 1; t < kThreads; ++t)
        EXPECT_EQ(seen[t], seen[0]);
    EXPECT_EQ(seen[0][7].name(), "TagTest.Concurrent7");
}

class ObjectTagTest : public testing_support::EngineFixture {};

TEST_F(ObjectTagTest, StringAndTagFormsAgree) {
    auto& door = make("Door");
    EXPECT_EQ(door.tag(), "Untagged");
    EXPECT_TRUE(door.compareTag(Tag()));

    door.setTag("TagTest.Door1");
    EXPECT_TRUE(door.compareTag(Tag("TagTest.Door1")));
    EXPECT_TRUE(door.compareTag("TagTest.Door1"));
    EXPECT_FALSE(door.compareTag("TagTest.Door"));
    EXPECT_EQ(door.tagId(), Tag("TagTest.Door1"));

    door.setTag(Tag());
    EXPECT_EQ(door.tag(), "Untagged");
    EXPECT_FALSE(door.compareTag(Tag("TagTest.Door1")));
}

TEST_F(ObjectTagTest, LookUpsByANameNoObjectEverCarriedFindNothing) {
    auto& key = make("Key");
    key.setTag("TagTest.Key");
    EXPECT_EQ(engine_->scenes().findWithTag("TagTest.Key"), &key);
    EXPECT_EQ(engine_->scenes().findWithTag("TagTest.Nowhere"), nullptr);
    EXPECT_TRUE(engine_->scenes().findAllWithTag("TagTest.Nowhere").empty());
    EXPECT_FALSE(Tag::find("TagTest.Nowhere")) << "a look-up must not grow the name table";
}
