#pragma once

#include "ads/AdClock.h"

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace engine::ads {

// A test network's own thread. Work is scheduled with a delay on the network's clock and runs on this thread,
// earliest first, in scheduling order among equals. With a deterministic clock nothing runs until the clock
// makes it due, and runDue() returns only once everything due has run, so the main loop sees the same
// callbacks in the same frames whatever the threads' timing: work scheduled between two ticks, even work due
// at once, waits for the next runDue().
class AdWorker {
public:
    explicit AdWorker(const AdClock& clock);
    ~AdWorker(); // drops work not yet run
    AdWorker(const AdWorker&) = delete;
    AdWorker& operator=(const AdWorker&) = delete;

    void schedule(double delaySeconds, std::function<void()> work);

    // Deterministic clock: blocks until no due work is left (work scheduled by due work included).
    // Real clock: returns at once.
    void runDue();

    bool onWorkerThread() const { return std::this_thread::get_id() == thread_.get_id(); }

private:
    struct Task {
        std::int64_t dueMicros;
        std::uint64_t order;
        std::function<void()> work;
    };

    void run();
    bool hasDueTask() const; // mutex held
    Task takeEarliest();     // mutex held, queue not empty

    const AdClock& clock_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable settled_;
    std::vector<Task> tasks_;
    std::uint64_t nextOrder_ = 0;
    bool running_ = false;
    // Deterministic clock: work runs only while runDue() waits, never between frames.
    bool released_ = false;
    bool stopping_ = false;
    std::thread thread_; // last, so it starts after the members it uses
};

} // namespace engine::ads
