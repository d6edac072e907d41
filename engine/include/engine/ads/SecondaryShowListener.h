#pragma once

#include "engine/ads/ListenerLifetime.h"
#include "engine/ads/SecondaryErrors.h"

#include <string>

namespace engine::ads {

// Test ads are never clicked, so onShowClick is only there for the interface's sake.
class SecondaryShowListener : public ListenerLifetime {
public:
    virtual void onShowStart(const std::string& placementId) = 0;
    virtual void onShowClick(const std::string& placementId) = 0;
    virtual void onShowComplete(const std::string& placementId, SecondaryShowCompletionState state) = 0;
    virtual void onShowFailure(const std::string& placementId, SecondaryShowError error,
                               const std::string& message) = 0;

protected:
    ~SecondaryShowListener() = default;
};

} // namespace engine::ads
