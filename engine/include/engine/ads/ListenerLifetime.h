#pragma once

#include <memory>

namespace engine::ads {

// Base of the secondary network's listener interfaces. The network keeps a weak token of each listener it
// will call back and skips the call once the listener is gone. The check is sound where the listener dies:
// on the main loop, with callbacks delivered there.
class ListenerLifetime {
public:
    std::weak_ptr<const void> lifetimeToken() const { return token_; }

protected:
    ListenerLifetime() = default;
    ListenerLifetime(const ListenerLifetime&) : ListenerLifetime() {}
    ListenerLifetime& operator=(const ListenerLifetime&) { return *this; }
    ~ListenerLifetime() = default;

private:
    std::shared_ptr<const void> token_ = std::make_shared<char>(0);
};

} // namespace engine::ads
