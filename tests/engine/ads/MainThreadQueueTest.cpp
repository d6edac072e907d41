/*
 * Checks that posted work waits for drain, keeps the order in which each thread posted it, and
 * that a drain runs just the work that was there when it began.
 */
#include "engine/ads/MainThreadQueue.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace engine::ads {
namespace {

TEST(MainThreadQueue, RunsWorkFromOtherThreadsOnlyDuringDrainInPostingOrder) {
    MainThreadQueue queue;
    std::vector<int> ran;
    std::vector<std::thread> posters;
    for (int thread = 0; thread < 4; ++thread)
        posters.emplace_back([&queue, &ran, thread] {
            for (int i = 0; i < 100; ++i) queue.post([&ran, thread, i] { ran.push_back(thread * 1000 + i); });
        });
    // Joining first means all 400 posts are done and the main thread can read ran without a race.
    for (auto& poster : posters) poster.join();
    EXPECT_TRUE(ran.empty());

    queue.drain();

    ASSERT_EQ(ran.size(), 400u);
    // Order between threads is left open; within one it must rise. The value 2005 is item 5 of
    // thread 2.
    std::vector<int> lastOfThread(4, -1);
    for (int value : ran) {
        EXPECT_GT(value % 1000, lastOfThread[value / 1000]) << "out of order for thread " << value / 1000;
        lastOfThread[value / 1000] = value % 1000;
    }
    EXPECT_TRUE(queue.empty());
}

TEST(MainThreadQueue, WorkPostedWhileDrainingWaitsForTheNextFrame) {
    MainThreadQueue queue;
    int runs = 0;
    // Each run posts itself again, so a drain that went on until the queue was empty would not
    // return.
    std::function<void()> again = [&] {
        ++runs;
        queue.post(again);
    };
    queue.post(again);

    queue.drain();
    EXPECT_EQ(runs, 1);
    queue.drain();
    EXPECT_EQ(runs, 2);
    EXPECT_FALSE(queue.empty());
}

} // namespace
} // namespace engine::ads
