#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace engine::ads {

// An ad's event. The SDK raises it on its own thread, or on the main loop when the network delivers its
// callbacks there; handlers may be added from any thread. Handlers run in the order they were added.
template <typename... Args>
class AdEvent {
public:
    using Handler = std::function<void(const Args&...)>;

    void subscribe(Handler handler) {
        std::lock_guard lock(mutex_);
        handlers_.push_back(std::move(handler));
    }

    void clear() {
        std::lock_guard lock(mutex_);
        handlers_.clear();
    }

    // A handler that subscribes or clears while the event is raised takes effect from the next raise.
    void raise(const Args&... args) const {
        std::vector<Handler> handlers;
        {
            std::lock_guard lock(mutex_);
            handlers = handlers_;
        }
        for (const Handler& handler : handlers) handler(args...);
    }

private:
    mutable std::mutex mutex_;
    std::vector<Handler> handlers_;
};

} // namespace engine::ads
