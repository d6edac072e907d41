/*
 * Keeps baked tiles in a small list in memory, found again by comparing the bytes of what they
 * were baked from. A caller flattens input and settings with keyOf, tries find, and on a miss
 * bakes and hands the tile to store. One mutex guards the list, and hashing is done before it is
 * taken.
 */
#include "nav/NavBakeCache.h"

namespace engine::nav {

namespace {

template <class T> void append(std::vector<unsigned char>& bytes, const T& value) {
    const auto* raw = reinterpret_cast<const unsigned char*>(&value);
    bytes.insert(bytes.end(), raw, raw + sizeof(T));
}

// The count goes first so that the two box lists cannot run together: one box and no area volume
// writes 1, box, 0, while the reverse writes 0, 1, box. A box's source is left out, so renaming an
// object still finds the old tile.
void appendBoxes(std::vector<unsigned char>& bytes, const std::vector<NavBakeInput::Box>& boxes) {
    append(bytes, boxes.size());
    for (const NavBakeInput::Box& box : boxes) {
        append(bytes, box.center);
        append(bytes, box.halfExtents);
        append(bytes, box.rotation);
        append(bytes, box.area);
    }
}

} // namespace

NavBakeCache& NavBakeCache::instance() {
    static NavBakeCache cache;
    return cache;
}

std::vector<unsigned char> NavBakeCache::keyOf(const NavBakeInput& input, const NavBakeSettings& settings) {
    std::vector<unsigned char> key;
    key.reserve(sizeof(settings) + input.boxes.size() * 48 + input.triangles.size() * sizeof(glm::vec3));
    append(key, settings);
    appendBoxes(key, input.boxes);
    appendBoxes(key, input.areaVolumes);
    append(key, input.triangles.size());
    for (const glm::vec3& corner : input.triangles)
        append(key, corner);
    return key;
}

std::uint64_t NavBakeCache::hashOf(const std::vector<unsigned char>& key) {
    std::uint64_t hash = 14695981039346656037ull; // FNV-1a
    for (unsigned char byte : key)
        hash = (hash ^ byte) * 1099511628211ull;
    return hash;
}

std::optional<std::vector<unsigned char>> NavBakeCache::find(const std::vector<unsigned char>& key) {
    const std::uint64_t hash = hashOf(key);
    std::lock_guard lock(mutex_);
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
        // The hash only spares most byte comparisons; the full key decides, so two keys with equal
        // hashes cannot swap tiles.
        if (it->hash != hash || it->key != key) continue;
        entries_.splice(entries_.begin(), entries_, it);
        return entries_.front().tile;
    }
    return std::nullopt;
}

void NavBakeCache::store(std::vector<unsigned char> key, std::vector<unsigned char> tile) {
    const std::uint64_t hash = hashOf(key);
    std::lock_guard lock(mutex_);
    entries_.push_front({hash, std::move(key), std::move(tile)});
    // With 8 entries held, a ninth drops the one unused for longest.
    if (entries_.size() > kCapacity) entries_.pop_back();
}

void NavBakeCache::clear() {
    std::lock_guard lock(mutex_);
    entries_.clear();
}

} // namespace engine::nav
