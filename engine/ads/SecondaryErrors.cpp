/*
 * Turns the ad network's error and completion enums into fixed upper-case names, which the
 * banner's load callback puts in front of its error message. The views point at string literals,
 * so they stay valid for the whole run.
 */
#include "engine/ads/SecondaryErrors.h"

namespace engine::ads {

std::string_view errorName(SecondaryInitializationError error) {
    switch (error) {
    case SecondaryInitializationError::InvalidArgument: return "INVALID_ARGUMENT";
    case SecondaryInitializationError::NetworkError: return "NETWORK_ERROR";
    }
    // A value that no case names still gets a printable text, here and in the overloads below.
    return "UNKNOWN";
}

std::string_view errorName(SecondaryLoadError error) {
    switch (error) {
    case SecondaryLoadError::NotInitialized: return "NOT_INITIALIZED";
    case SecondaryLoadError::InvalidArgument: return "INVALID_ARGUMENT";
    case SecondaryLoadError::NoFill: return "NO_FILL";
    case SecondaryLoadError::NetworkError: return "NETWORK_ERROR";
    }
    return "UNKNOWN";
}

std::string_view errorName(SecondaryShowError error) {
    switch (error) {
    case SecondaryShowError::NotInitialized: return "NOT_INITIALIZED";
    case SecondaryShowError::InvalidArgument: return "INVALID_ARGUMENT";
    case SecondaryShowError::NotReady: return "NOT_READY";
    case SecondaryShowError::AlreadyShowing: return "ALREADY_SHOWING";
    case SecondaryShowError::InternalError: return "INTERNAL_ERROR";
    }
    return "UNKNOWN";
}

std::string_view stateName(SecondaryShowCompletionState state) {
    // Anything other than Completed reads as skipped.
    return state == SecondaryShowCompletionState::Completed ? "COMPLETED" : "SKIPPED";
}

} // namespace engine::ads
