/*
 * Reports how an ad load ended, with the placement id so one listener can serve several.
 */
#pragma once

#include "engine/ads/ListenerLifetime.h"
#include "engine/ads/SecondaryErrors.h"

#include <string>

namespace engine::ads {

class SecondaryLoadListener : public ListenerLifetime {
public:
    virtual void onAdLoaded(const std::string& placementId) = 0;
    virtual void onAdFailedToLoad(const std::string& placementId, SecondaryLoadError error,
                                  const std::string& message) = 0;

protected:
    // Listeners are destroyed through their concrete type, not through this one.
    ~SecondaryLoadListener() = default;
};

} // namespace engine::ads
