/*
 * Runs delayed method calls and coroutine routines on behalf of behaviours, measured against one
 * shared clock. invoke() queues a call in calls_, and runDue() moves the due ones to dueNow_, runs
 * them in order, then resumes the routines that are ready. Targets and owners are held as handles
 * and checked at each use, so an object that is gone drops out instead of being called. Code run
 * by a pass may schedule, cancel or stop work, which is why the lists and the resuming and stopped
 * flags are handled with care.
 */
#include "engine/world/Scheduler.h"

#include "engine/core/Assert.h"
#include "engine/core/Log.h"
#include "engine/time/Time.h"
#include "engine/reflect/ClassRegistry.h"
#include "engine/scene/Behaviour.h"

#include <algorithm>

namespace engine {
namespace {

// Sums of 1/60 do not land exactly on whole seconds: a call due at 1.0 must fire on the 60th frame.
constexpr double kTimeTolerance = 1e-6;

const MethodInfo* methodNamed(const Behaviour& target, std::string_view method) {
    const ClassInfo* info = target.classInfo();
    return info ? info->findMethod(method) : nullptr;
}

} // namespace

Scheduler::Scheduler(const Time& time) : time_(time) {}
Scheduler::~Scheduler() = default;

void Scheduler::invoke(Behaviour& target, const MethodInfo& method, float seconds) {
    // Past the assertion, the same test refuses the call, since withoutArguments is the callable
    // that runDue() later runs.
    HH_ASSERT(method.withoutArguments, "a scheduled call must name a method without argument: " +
                                           method.qualifiedName() + " takes " + method.describeArguments());
    if (!method.withoutArguments) return;
    double now = time_.time();
    // The call keeps the address of the MethodInfo, which must outlive it. A negative delay counts
    // as zero, and the sequence number records the order of scheduling.
    calls_.push_back(
        {Handle<Behaviour>(target), &method, now + double(std::max(0.0f, seconds)), nextSequence_++});
}

void Scheduler::cancel(const Behaviour& target, const MethodInfo& method) {
    const auto matches = [&](const Call& call) {
        // Methods are matched by address, not by name, so both sides must pass the same
        // MethodInfo.
        return call.method == &method && call.target.get() == &target;
    };
    std::erase_if(calls_, matches);
    // A call of the pass under way that has not run yet is cancelled too: it loses its target.
    for (Call& call : dueNow_)
        if (matches(call)) call.target = {};
}

bool Scheduler::isPending(const Behaviour& target, const MethodInfo& method) const {
    // Searches calls_ alone: once a pass has taken a call out to run it, that call no longer
    // counts as pending, even inside the method it runs.
    return std::any_of(calls_.begin(), calls_.end(), [&](const Call& call) {
        return call.method == &method && call.target.get() == &target;
    });
}

void Scheduler::invoke(Behaviour& target, std::string_view method, float seconds) {
    const MethodInfo* found = methodNamed(target, method);
    HH_ASSERT(found, "a scheduled call names a method that its class table does not list");
    if (!found) {
        Log::error("scheduled call of unknown method " + std::string(method));
        return;
    }
    invoke(target, *found, seconds);
}

void Scheduler::cancel(const Behaviour& target, std::string_view method) {
    // Unlike invoke(), an unknown name is passed over in silence: nothing can be pending under it.
    if (const MethodInfo* found = methodNamed(target, method)) cancel(target, *found);
}

bool Scheduler::isPending(const Behaviour& target, std::string_view method) const {
    const MethodInfo* found = methodNamed(target, method);
    return found && isPending(target, *found);
}

void Scheduler::start(Behaviour& owner, Routine routine) {
    if (!routine.valid() || routine.done()) return;
    Running& running = routines_.emplace_back();
    running.owner = owner;
    running.routine = std::move(routine);
    // Set before begin() so that a stopRoutines() reached from the routine's first stretch only
    // marks this entry, instead of erasing the one in use.
    running.resuming = true;
    running.state.clock = &time_;
    running.routine.begin(running.state);
    running.resuming = false;
    if (running.state.finished || running.stopped) routines_.pop_back();
}

void Scheduler::stopRoutines(const Behaviour& owner) {
    for (auto it = routines_.begin(); it != routines_.end();) {
        if (it->owner.get() != &owner) {
            ++it;
            continue;
        }
        // A routine that stops its own object is inside resume(): its frame goes when it suspends.
        if (it->resuming) {
            it->stopped = true;
            ++it;
        } else {
            it = routines_.erase(it);
        }
    }
}

std::size_t Scheduler::runningRoutines() const {
    // Stopped routines may stay in the list until they suspend, so they are left out of the count.
    return std::size_t(std::count_if(routines_.begin(), routines_.end(), [](const Running& r) { return !r.stopped; }));
}

// With a due time of 1.0 and a clock at 0.9999999, the tolerance makes the call due now and not a
// frame later.
bool Scheduler::isDue(double dueTime, double now) const { return dueTime <= now + kTimeTolerance; }

void Scheduler::runDue(double now) {
    // Only calls made before this pass run in it: one that schedules another with no delay gets it next frame.
    dueNow_.clear();
    std::size_t kept = 0;
    // Splits the list in place, packing the calls that stay to the front. At time 1.0, due times
    // 1.0, 5.0 and 0.5 leave 5.0 in slot 0 with kept at 1, and the other two go to dueNow_.
    for (std::size_t i = 0; i < calls_.size(); ++i) {
        if (isDue(calls_[i].dueTime, now)) dueNow_.push_back(calls_[i]);
        else calls_[kept++] = calls_[i];
    }
    calls_.resize(kept);
    // std::sort does not keep equal elements in order, so the sequence number makes calls due at
    // the same time run in the order they were scheduled.
    std::sort(dueNow_.begin(), dueNow_.end(), [](const Call& a, const Call& b) {
        return a.dueTime != b.dueTime ? a.dueTime < b.dueTime : a.sequence < b.sequence;
    });
    // The handle is read just before each call, because an earlier call in this pass may have
    // destroyed or cancelled a later target.
    for (const Call& call : dueNow_)
        if (Behaviour* target = call.target.get()) call.method->withoutArguments(*target);
    resumeRoutines(now);
}

void Scheduler::resumeRoutines(double now) {
    long long frame = time_.frameCount();
    for (auto it = routines_.begin(); it != routines_.end();) {
        Running& r = *it;
        // A routine that suspended in this frame waits for a later one even if its time has come:
        // suspended in frame 10, it resumes in frame 11 at the earliest.
        bool due = !r.stopped && r.state.suspendFrame < frame &&
                   (!r.state.waitingForTime || isDue(r.state.wakeTime, now));
        if (due && r.owner.get()) {
            r.resuming = true;
            r.state.leaf.resume();
            r.resuming = false;
        }
        // Tested again after the resume, which may have finished the routine, stopped it or
        // destroyed its owner. A routine whose owner was already gone is erased without being
        // resumed.
        if (r.stopped || r.state.finished || !r.owner.get()) it = routines_.erase(it);
        else ++it;
    }
}

void Scheduler::dropDead() {
    std::erase_if(calls_, [](const Call& call) { return !call.target.get(); });
    for (auto it = routines_.begin(); it != routines_.end();) {
        // A routine being resumed stays even if its owner has died, since its frame is still
        // executing; resumeRoutines() erases it afterwards.
        if (!it->owner.get() && !it->resuming) it = routines_.erase(it);
        else ++it;
    }
}

void Scheduler::clear() {
    calls_.clear();
    routines_.clear();
}

} // namespace engine
