#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace engine::ads {

// Hands work from any thread to the engine's main loop. Anything posted runs during the next drain(), which
// the main loop calls once per frame. Actions posted while a drain runs wait for the following frame, so a
// callback that re-posts itself cannot stall a frame. Draining an empty queue takes the lock and nothing else.
class MainThreadQueue {
public:
    // The queue the engine's main loop drains.
    static MainThreadQueue& instance();

    void post(std::function<void()> action);

    // Runs, in posting order, every action queued before the call. Main loop only.
    void drain();

    bool empty() const;

private:
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> pending_;
    // Swapped with pending_ on each drain so both keep their capacity from frame to frame.
    std::vector<std::function<void()>> running_;
    bool draining_ = false; // touched by the draining thread only
};

} // namespace engine::ads
