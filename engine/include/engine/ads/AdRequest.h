#pragma once

#include <map>
#include <string>
#include <vector>

namespace engine::ads {

// What the game tells the primary network about one load. The test network accepts any request.
struct AdRequest {
    std::vector<std::string> keywords;
    std::map<std::string, std::string> extras;

    AdRequest& addKeyword(std::string keyword) {
        keywords.push_back(std::move(keyword));
        return *this;
    }
    AdRequest& addExtra(std::string key, std::string value) {
        extras[std::move(key)] = std::move(value);
        return *this;
    }
};

} // namespace engine::ads
