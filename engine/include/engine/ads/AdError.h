#pragma once

#include <string>

namespace engine::ads {

// Why the primary network could not load or show an ad.
struct AdError {
    enum class Code { InternalError = 0, InvalidRequest = 1, NetworkError = 2, NoFill = 3, NotReady = 4, AlreadyShowing = 5 };

    Code code = Code::InternalError;
    std::string message;

    int number() const { return int(code); }
};

} // namespace engine::ads
