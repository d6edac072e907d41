#pragma once

#include "engine/nav/NavBakeInput.h"
#include "engine/nav/NavBakeSettings.h"

#include <cstdint>
#include <list>
#include <mutex>
#include <optional>
#include <vector>

namespace engine::nav {

// Baked tiles, by their exact input and settings, for the rest of the run. The few most recent are kept: a
// game has a handful of scenes.
class NavBakeCache {
public:
    static NavBakeCache& instance();

    // The bytes a bake's input and settings come down to: equal keys bake to equal meshes.
    static std::vector<unsigned char> keyOf(const NavBakeInput& input, const NavBakeSettings& settings);

    std::optional<std::vector<unsigned char>> find(const std::vector<unsigned char>& key);
    void store(std::vector<unsigned char> key, std::vector<unsigned char> tile);
    void clear();

private:
    static constexpr std::size_t kCapacity = 8;
    struct Entry {
        std::uint64_t hash;
        std::vector<unsigned char> key;
        std::vector<unsigned char> tile;
    };
    static std::uint64_t hashOf(const std::vector<unsigned char>& key);

    std::mutex mutex_;
    std::list<Entry> entries_; // most recently used first
};

} // namespace engine::nav
