/*
 * Collects actions posted from other threads and runs them in posting order on the thread that
 * calls drain().
 */
#include "engine/ads/MainThreadQueue.h"

#include "engine/core/Assert.h"

namespace engine::ads {

MainThreadQueue& MainThreadQueue::instance() {
    static MainThreadQueue queue;
    return queue;
}

void MainThreadQueue::post(std::function<void()> action) {
    std::lock_guard lock(mutex_);
    pending_.push_back(std::move(action));
}

void MainThreadQueue::drain() {
    HH_ASSERT(!draining_, "MainThreadQueue::drain called from an action it is running");
    {
        std::lock_guard lock(mutex_);
        if (pending_.empty()) return;
        // running_ is empty here, so the swap leaves pending_ empty. Running outside the lock lets
        // actions post more, which wait for the next drain.
        running_.swap(pending_);
    }
    draining_ = true;
    for (auto& action : running_) action();
    running_.clear();
    draining_ = false;
}

bool MainThreadQueue::empty() const {
    std::lock_guard lock(mutex_);
    return pending_.empty();
}

} // namespace engine::ads
