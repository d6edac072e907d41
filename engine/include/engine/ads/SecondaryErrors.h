#pragma once

#include <string_view>

namespace engine::ads {

enum class SecondaryInitializationError { InvalidArgument, NetworkError };
enum class SecondaryLoadError { NotInitialized, InvalidArgument, NoFill, NetworkError };
enum class SecondaryShowError { NotInitialized, InvalidArgument, NotReady, AlreadyShowing, InternalError };
enum class SecondaryShowCompletionState { Completed, Skipped };

// The names the network reports, such as "NO_FILL", for log lines.
std::string_view errorName(SecondaryInitializationError error);
std::string_view errorName(SecondaryLoadError error);
std::string_view errorName(SecondaryShowError error);
std::string_view stateName(SecondaryShowCompletionState state);

} // namespace engine::ads
