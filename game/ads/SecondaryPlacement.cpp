#include "ads/SecondaryPlacement.h"

#include "engine/ads/AdNetworks.h"

namespace game {

std::optional<std::string> SecondaryPlacement::forPlatform(const std::string& android,
                                                           const std::string& ios) {
    if (!engine::ads::AdNetworks::running()) return std::nullopt;
    using engine::ads::RuntimePlatform;
    switch (engine::ads::AdNetworks::current().platform()) {
    case RuntimePlatform::Android:
    case RuntimePlatform::WindowsEditor:
        return android;
    case RuntimePlatform::Ios:
        return ios;
    case RuntimePlatform::Desktop:
        return std::nullopt;
    }
    return std::nullopt;
}

} // namespace game
