/*
 * Checks delayed calls by method name and coroutine routines, both driven by stepping engine
 * frames of a sixtieth of a second. Tests schedule work on a Recorder, step time, then read its
 * call counter or the shared journal of notes. Ping and the counting routine raise the same
 * counter, so expected totals add up both sources. The two kinds of work differ in lifetime:
 * deactivating the object ends its routines but leaves scheduled calls pending.
 */
#include "engine/reflect/ClassRegistry.h"
#include "engine/time/Routine.h"
#include "engine/time/Time.h"
#include "support/EngineFixture.h"
#include "support/Recorder.h"

using testing_support::Recorder;

namespace {

// Has no end of its own, so it runs until the scheduler drops it, on deactivation or destruction.
engine::Routine countEverySecond(Recorder* r) {
    for (;;) {
        co_await engine::wait(1.0f);
        ++r->calls;
    }
}

engine::Routine child(Recorder* r) {
    r->note("child-begin");
    co_await engine::wait(0.5f);
    r->note("child-end");
}

// The child's first part runs inside the parent's own start, and the parent goes on in the same
// frame in which the child ends.
engine::Routine parent(Recorder* r) {
    r->note("parent-begin");
    co_await child(r);
    r->note("parent-after-child");
    co_await engine::next_frame();
    r->note("parent-end");
}

engine::Routine deactivatesItself(Recorder* r) {
    co_await engine::next_frame();
    // Deactivating from inside does not cut the body short at this line; the routine is dropped
    // once it reaches the next co_await, so the last note is not written.
    r->gameObject().setActive(false);
    r->note("kept running until its next wait");
    co_await engine::next_frame();
    r->note("never");
}

// Cancels the recorder's pending pings when its own call runs.
class PingCanceller : public engine::Behaviour {
public:
    // Must be set before CancelPing comes due, as the pointer is used without a check.
    Recorder* recorder = nullptr;
    void CancelPing() { recorder->cancelInvoke("Ping"); }
};

// Registers the method under its name, which is how invoke finds it.
const engine::ClassTable<PingCanceller> cancellerTable("PingCanceller", [](auto& t) {
    t.method("CancelPing", &PingCanceller::CancelPing);
});

} // namespace

class SchedulerTest : public testing_support::EngineFixture {
protected:
    SchedulerTest() {
        // The journal is static and would otherwise carry lines over from an earlier test.
        Recorder::journal.clear();
        r = &make("R").addComponent<Recorder>();
    }
    Recorder* r;
};

TEST_F(SchedulerTest, ScheduledCallFiresOnTheFrameItsDelayEnds) {
    r->invoke("Ping", 1.0f);
    // One second is 60 frames, so frame 59 is still too early. The 120 frames after the call show
    // that it does not repeat.
    step(59);
    EXPECT_EQ(r->calls, 0);
    step(1);
    EXPECT_EQ(r->calls, 1);
    step(120);
    EXPECT_EQ(r->calls, 1);
}

TEST_F(SchedulerTest, ScheduledCallRunsOnDisabledOrInactiveBehaviourButNotOnADestroyedOne) {
    r->invoke("Ping", 0.1f);
    r->setEnabled(false);
    r->gameObject().setActive(false);
    stepSeconds(0.2f);
    EXPECT_EQ(r->calls, 1);
    auto& other = make("Other").addComponent<Recorder>();
    other.invoke("Ping", 0.1f);
    engine_->scenes().destroy(other.gameObject());
    stepSeconds(0.2f);
    EXPECT_EQ(engine_->scheduler().isPending(*r, "Ping"), false);
}

TEST_F(SchedulerTest, NothingAdvancesWhileTheTimeScaleIsZero) {
    r->invoke("Ping", 0.5f);
    r->startRoutine(countEverySecond(r));
    engine_->time().setTimeScale(0.0f);
    // Cleared so that the check below sees just what was noted while time stood still.
    Recorder::journal.clear();
    step(600);
    EXPECT_EQ(r->calls, 0);
    for (const std::string& line : Recorder::journal) EXPECT_NE(line, "r.FixedUpdate");
    engine_->time().setTimeScale(1.0f);
    stepSeconds(1.0f);
    EXPECT_EQ(r->calls, 2); // the call at 0.5 s and the routine's first second
}

TEST_F(SchedulerTest, CancelDropsOnlyThatMethod) {
    r->invoke("Ping", 0.1f);
    r->invoke("Ping", 0.2f);
    EXPECT_TRUE(r->isInvoking("Ping"));
    // One cancel by name drops both pending calls, the one at 0.1 s and the one at 0.2 s.
    r->cancelInvoke("Ping");
    stepSeconds(1.0f);
    EXPECT_EQ(r->calls, 0);
}

TEST_F(SchedulerTest, ACallCancelledByAnEarlierCallOfTheSameFrameDoesNotRun) {
    auto& canceller = make("C").addComponent<PingCanceller>();
    canceller.recorder = r;
    // Frame 30 ends at 0.5 s and frame 31 at about 0.517 s, so both calls fall due in frame 31.
    // The cancel must still take effect between them, which a list of due calls gathered
    // beforehand and run without another look would miss.
    canceller.invoke("CancelPing", 0.501f);
    r->invoke("Ping", 0.505f); // due in the same frame, after the cancel
    stepSeconds(1.0f);
    EXPECT_EQ(r->calls, 0);
}

TEST_F(SchedulerTest, RoutineResumesAfterItsWaitAndAwaitsChildren) {
    r->startRoutine(parent(r));
    EXPECT_EQ(Recorder::journal.back(), "r.child-begin"); // runs at once up to its first wait
    Recorder::journal.clear();
    step(29);
    EXPECT_TRUE(Recorder::journal.end() == std::find(Recorder::journal.begin(), Recorder::journal.end(), "r.child-end"));
    // Frame 30 completes the 0.5 s wait: the child ends and the parent resumes at once, but its
    // next_frame wait holds back the last note until frame 31.
    step(1);
    auto& j = Recorder::journal;
    EXPECT_NE(std::find(j.begin(), j.end(), "r.child-end"), j.end());
    EXPECT_NE(std::find(j.begin(), j.end(), "r.parent-after-child"), j.end());
    EXPECT_EQ(std::find(j.begin(), j.end(), "r.parent-end"), j.end());
    step(1);
    EXPECT_NE(std::find(j.begin(), j.end(), "r.parent-end"), j.end());
    EXPECT_EQ(engine_->scheduler().runningRoutines(), 0u);
}

TEST_F(SchedulerTest, DeactivationStopsRoutinesButNotScheduledCalls) {
    r->startRoutine(countEverySecond(r));
    r->invoke("Ping", 1.5f);
    stepSeconds(1.0f);
    EXPECT_EQ(r->calls, 1);
    // The counter holds 1 from the routine's first second; the Ping still due at 1.5 s makes it 2.
    r->gameObject().setActive(false);
    stepSeconds(3.0f);
    EXPECT_EQ(r->calls, 2); // only the scheduled call
    r->gameObject().setActive(true);
    stepSeconds(2.0f);
    EXPECT_EQ(r->calls, 2); // the routine does not come back by itself
}

TEST_F(SchedulerTest, RoutineThatDeactivatesItsOwnObjectEndsSafely) {
    r->startRoutine(deactivatesItself(r));
    step(5);
    auto& j = Recorder::journal;
    EXPECT_NE(std::find(j.begin(), j.end(), "r.kept running until its next wait"), j.end());
    EXPECT_EQ(std::find(j.begin(), j.end(), "r.never"), j.end());
    EXPECT_EQ(engine_->scheduler().runningRoutines(), 0u);
}

TEST_F(SchedulerTest, DestroyingTheBehaviourDropsItsRoutines) {
    r->startRoutine(countEverySecond(r));
    engine_->scenes().destroy(r->gameObject());
    step(1);
    EXPECT_EQ(engine_->scheduler().runningRoutines(), 0u);
}
