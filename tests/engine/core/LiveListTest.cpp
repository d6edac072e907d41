// The list of live components a system walks: items leave and rejoin as objects switch off and on, and the
// places the list keeps for them must stay right when it reuses what earlier items left behind.
#include "engine/core/LiveList.h"

#include <gmock/gmock.h>

#include <array>

namespace {

using testing::UnorderedElementsAreArray;

struct Item {
    int id = 0;
};

TEST(LiveListTest, ItemsLeavingAndRejoiningInAnyOrderAreListedOnceEach) {
    std::array<Item, 6> items{};
    engine::LiveList<Item> list;
    std::vector<Item*> expected;
    auto join = [&](Item& item) {
        list.insert(item);
        expected.push_back(&item);
    };
    auto leave = [&](Item& item) {
        list.erase(item);
        std::erase(expected, &item);
    };
    // A flickering set: the first and the middle leave (their places reused), newcomers join, the last
    // leaves so that another moves into its gap, and the ones that left come back.
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        for (Item& item : items)
            join(item);
        leave(items[0]);
        leave(items[2]);
        leave(items[5]);
        EXPECT_THAT(list.items(), UnorderedElementsAreArray(expected));
        join(items[5]);
        join(items[0]);
        leave(items[1]);
        join(items[2]);
        EXPECT_THAT(list.items(), UnorderedElementsAreArray(expected));
        for (const Item& item : items)
            EXPECT_EQ(list.contains(item), &item != &items[1]);
        for (Item& item : items)
            leave(item);
        EXPECT_TRUE(list.items().empty());
        leave(items[3]); // leaving twice is harmless
        EXPECT_FALSE(list.contains(items[3]));
    }
}

} // namespace
