#pragma once

#include <optional>
#include <string>

namespace game {

// The secondary network's placement for the runtime platform: the Android one on Android and on the Windows
// development platform, the iOS one on iOS, none elsewhere.
class SecondaryPlacement {
public:
    static std::optional<std::string> forPlatform(const std::string& android, const std::string& ios);
};

} // namespace game
