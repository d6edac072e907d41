/*
 * Reports how starting the secondary ad network ended, in success or failure.
 */
#pragma once

#include "engine/ads/ListenerLifetime.h"
#include "engine/ads/SecondaryErrors.h"

#include <string>

namespace engine::ads {

class SecondaryInitializationListener : public ListenerLifetime {
public:
    virtual void onInitializationComplete() = 0;
    virtual void onInitializationFailed(SecondaryInitializationError error, const std::string& message) = 0;

protected:
    // Protected, so code holding only this interface cannot delete the listener.
    ~SecondaryInitializationListener() = default;
};

} // namespace engine::ads
