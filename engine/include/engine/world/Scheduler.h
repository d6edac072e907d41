#pragma once

#include "engine/scene/Handle.h"
#include "engine/time/Routine.h"

#include <cstdint>
#include <list>
#include <memory>
#include <string_view>
#include <vector>

namespace engine {

class Behaviour;
class Time;
struct MethodInfo;

// Scheduled calls of registered methods and running routines, both counted in game time. Calls are
// addressed by handle and resolved when due, so a destroyed behaviour's calls are simply skipped. A call
// keeps its method, so matching and running one compares pointers, never names.
class Scheduler {
public:
    // Calls and routine waits count `time`, which outlives the scheduler.
    explicit Scheduler(const Time& time);
    ~Scheduler();

    // `method` is one of the target's class (or a base's) and takes no argument.
    void invoke(Behaviour& target, const MethodInfo& method, float seconds);
    void cancel(const Behaviour& target, const MethodInfo& method);
    bool isPending(const Behaviour& target, const MethodInfo& method) const;
    // The same by registered name, as data writes it.
    void invoke(Behaviour& target, std::string_view method, float seconds);
    void cancel(const Behaviour& target, std::string_view method);
    bool isPending(const Behaviour& target, std::string_view method) const;

    void start(Behaviour& owner, Routine routine);
    void stopRoutines(const Behaviour& owner);
    std::size_t runningRoutines() const;

    // Runs the calls due at `now` (that were scheduled before this pass began), in due order, then resumes
    // the routines whose wait is over. Called once per frame after Update.
    void runDue(double now);

    // Forgets calls and routines whose behaviour is gone (after a scene unload).
    void dropDead();
    void clear();

private:
    struct Call {
        Handle<Behaviour> target;
        const MethodInfo* method;
        double dueTime;
        std::uint64_t sequence;
    };
    struct Running {
        Handle<Behaviour> owner;
        Routine routine;
        RoutineState state;
        bool stopped = false;
        bool resuming = false;
    };

    void resumeRoutines(double now);
    bool isDue(double dueTime, double now) const;

    const Time& time_;
    std::vector<Call> calls_;
    std::vector<Call> dueNow_;
    std::uint64_t nextSequence_ = 0;
    std::list<Running> routines_; // stable addresses: a routine's state is pointed to by its coroutines
};

} // namespace engine
