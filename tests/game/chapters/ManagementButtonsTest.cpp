/*
 * Drives the chapter 2 locks through their press methods and checks what each press changes.
 * CheckCompletion counts presses for the lock itself, while Others2CheckCompletion, called on the
 * same lock, counts for the row it drives; the two keep separate counters, and the tests check
 * that neither path disturbs the other. Results are read from the open and shut child objects,
 * from the counters and from whether the unlocking clip was started.
 */
#include "chapters/ManagementButtons.h"

#include "chapters/support/ChapterObjectsFixture.h"
#include "engine/anim/Animation.h"

#include <array>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using game::ManagementButtons;

namespace {

class ManagementButtonsTest : public chapters_testing::ChapterObjectsFixture {
protected:
    void SetUp() override { startChapter(2); }
    ManagementButtons& lock() { return object("/Lock").get<ManagementButtons>(); }
    // Both children are checked, so a lock showing open and shut together, or neither, is neither
    // unlocked nor locked.
    bool unlocked(const std::string& name) {
        return object("/" + name + "/open").activeSelf() && !object("/" + name + "/shut").activeSelf();
    }
    bool locked(const std::string& name) {
        return !object("/" + name + "/open").activeSelf() && object("/" + name + "/shut").activeSelf();
    }
    // Whether the lock's "Unlocking" started since the last look; it is stopped again for the next one.
    bool unlockingStarted(const std::string& name) {
        auto& animation = object("/" + name).get<engine::Animation>();
        const bool playing = animation.isPlaying(ManagementButtons::kUnlockingClip);
        // Without this stop, a clip still running from an earlier press would be reported again as
        // a new opening.
        animation.stop(ManagementButtons::kUnlockingClip);
        return playing;
    }
};

TEST_F(ManagementButtonsTest, TheSceneStartShowsEveryLockLockedWithNothingCounted) {
    for (const char* name : {"Lock", "Row0", "Row1", "Row2"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(locked(name));
        EXPECT_EQ(object(std::string("/") + name).get<ManagementButtons>().anim.get(),
                  &object(std::string("/") + name).get<engine::Animation>());
    }
    EXPECT_EQ(lock().plusPlus + lock().plusPlusOthers + lock().nextAnimOthers, 0);
}

TEST_F(ManagementButtonsTest, ALockOpensOnEveryPressThatReachesItsCount) {
    struct Case {
        int counterBtn;
        std::vector<int> opensAt;
    };
    // The count starts over after an opening: with counterBtn 3, presses 3 and 6 open the lock and
    // the rest only count. Zero or a negative counterBtn never opens it.
    const std::array<Case, 4> cases{{{3, {3, 6}}, {1, {1, 2, 3, 4, 5, 6}}, {0, {}}, {-2, {}}}};
    for (const Case& c : cases) {
        SCOPED_TRACE("counterBtn " + std::to_string(c.counterBtn));
        // Reloading gives every case a shut lock and fresh counters; otherwise presses left from
        // the previous case would shift the openings.
        startChapter(2);
        lock().counterBtn = c.counterBtn;
        std::vector<int> opened;
        for (int press = 1; press <= 6; ++press) {
            lock().CheckCompletion();
            if (unlockingStarted("Lock")) opened.push_back(press);
        }
        EXPECT_EQ(opened, c.opensAt);
        EXPECT_EQ(unlocked("Lock"), !c.opensAt.empty());
        EXPECT_EQ(lock().nextAnimOthers, 0) << "the lock's own presses leave its row alone";
    }
}

TEST_F(ManagementButtonsTest, TheRowOpensInOrderEachLockAfterItsOwnPresses) {
    // Row0 needs 2 presses, Row1 1 and Row2 3; Row1's single press does not count while Row0 is current.
    struct Press {
        // Null means that no lock of the row opens on this press.
        const char* opens;
        int counted;
        int next;
    };
    // Press 2 completes Row0, so the count returns to 0 and the index moves to 1. After press 6
    // the index is 3, past the last lock, and further presses neither count nor open anything.
    const std::array<Press, 8> presses{{{nullptr, 1, 0},
                                        {"Row0", 0, 1},
                                        {"Row1", 0, 2},
                                        {nullptr, 1, 2},
                                        {nullptr, 2, 2},
                                        {"Row2", 0, 3},
                                        {nullptr, 0, 3},
                                        {nullptr, 0, 3}}};
    for (std::size_t i = 0; i < presses.size(); ++i) {
        SCOPED_TRACE("press " + std::to_string(i + 1));
        lock().Others2CheckCompletion();
        // All three locks are polled after each press, which also stops their clips, so a wrong
        // lock opening is caught on the press that caused it.
        for (const char* row : {"Row0", "Row1", "Row2"})
            EXPECT_EQ(unlockingStarted(row), presses[i].opens && std::string(presses[i].opens) == row) << row;
        EXPECT_EQ(lock().plusPlusOthers, presses[i].counted);
        EXPECT_EQ(lock().nextAnimOthers, presses[i].next);
    }
    for (const char* row : {"Row0", "Row1", "Row2"})
        EXPECT_TRUE(unlocked(row)) << row;
    EXPECT_TRUE(locked("Lock")) << "the row's presses leave the driving lock alone";
    EXPECT_EQ(lock().plusPlus, 0);
}

} // namespace
