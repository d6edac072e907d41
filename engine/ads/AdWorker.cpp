/*
 * Runs delayed work on one thread. schedule() adds a task under the mutex and wakes the thread;
 * run() takes the earliest due one and executes it unlocked. wake_ tells the thread that something
 * changed, and settled_ tells a waiting runDue() that nothing due is left to run.
 */
#include "ads/AdWorker.h"

#include <algorithm>

namespace engine::ads {
namespace {

bool earlier(std::int64_t dueA, std::uint64_t orderA, std::int64_t dueB, std::uint64_t orderB) {
    return dueA != dueB ? dueA < dueB : orderA < orderB;
}

} // namespace

AdWorker::AdWorker(const AdClock& clock) : clock_(clock), thread_([this] { run(); }) {}

AdWorker::~AdWorker() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    // Work already running is finished first. The worker itself must not destroy this object, as a
    // thread cannot join itself.
    thread_.join();
}

void AdWorker::schedule(double delaySeconds, std::function<void()> work) {
    {
        std::lock_guard lock(mutex_);
        std::int64_t due = clock_.nowMicros() + AdClock::toMicros(std::max(0.0, delaySeconds));
        tasks_.push_back({due, nextOrder_++, std::move(work)});
    }
    wake_.notify_all();
}

void AdWorker::runDue() {
    // On the worker's own thread the wait below would not end, because running_ stays true until
    // the current work returns.
    if (!clock_.deterministic() || onWorkerThread()) return;
    std::unique_lock lock(mutex_);
    released_ = true;
    wake_.notify_all();
    // running_ counts too: a task being run has left the queue but may still schedule more.
    settled_.wait(lock, [this] { return stopping_ || (!running_ && !hasDueTask()); });
    released_ = false;
}

bool AdWorker::hasDueTask() const {
    std::int64_t now = clock_.nowMicros();
    return std::any_of(tasks_.begin(), tasks_.end(), [now](const Task& task) { return task.dueMicros <= now; });
}

AdWorker::Task AdWorker::takeEarliest() {
    auto first = std::min_element(tasks_.begin(), tasks_.end(), [](const Task& a, const Task& b) {
        return earlier(a.dueMicros, a.order, b.dueMicros, b.order);
    });
    Task task = std::move(*first);
    tasks_.erase(first);
    return task;
}

void AdWorker::run() {
    std::unique_lock lock(mutex_);
    while (!stopping_) {
        bool mayRun = !clock_.deterministic() || released_;
        if (!mayRun || !hasDueTask()) {
            settled_.notify_all();
            if (tasks_.empty() || clock_.deterministic()) {
                // No timeout here: with a deterministic clock due work also needs runDue() to
                // release it, and an empty queue has no time to wait for.
                wake_.wait(lock);
            } else {
                auto next = std::min_element(tasks_.begin(), tasks_.end(), [](const Task& a, const Task& b) {
                    return a.dueMicros < b.dueMicros;
                });
                wake_.wait_for(lock, std::chrono::microseconds(next->dueMicros - clock_.nowMicros()));
            }
            continue;
        }
        std::function<void()> work = takeEarliest().work;
        running_ = true;
        // Unlocked so that the work can call schedule(), which takes the same mutex.
        lock.unlock();
        work();
        work = nullptr; // what the work captured is released outside the lock
        lock.lock();
        running_ = false;
    }
    settled_.notify_all();
}

} // namespace engine::ads
