#pragma once

#include <string>
#include <vector>

namespace engine::ads {

enum class ChildDirectedTreatment { Unspecified, ChildDirected, NotChildDirected };

// The primary network's global settings for every later request.
struct RequestConfiguration {
    ChildDirectedTreatment childDirectedTreatment = ChildDirectedTreatment::Unspecified;
    std::vector<std::string> testDeviceIds;
};

} // namespace engine::ads
