#include "engine/scene/Tag.h"

#include "engine/core/Assert.h"

#include <deque>
#include <limits>
#include <mutex>
#include <unordered_map>

namespace engine {
namespace {

// Names never move once interned (a deque keeps its elements in place), so name() hands out references.
// Interning is rare (scene loads, set-up, the console) and may happen on a loader thread, so the table is
// guarded; reading an id is not.
class TagNames {
public:
    static TagNames& instance() {
        static TagNames names;
        return names;
    }

    std::uint32_t intern(std::string_view name) {
        std::lock_guard lock(mutex_);
        if (auto found = ids_.find(name); found != ids_.end()) return found->second;
        HH_ASSERT(names_.size() < std::numeric_limits<std::uint32_t>::max(), "the tag table is full");
        const auto id = std::uint32_t(names_.size());
        ids_.emplace(names_.emplace_back(name), id);
        return id;
    }

    std::optional<std::uint32_t> find(std::string_view name) const {
        std::lock_guard lock(mutex_);
        if (auto found = ids_.find(name); found != ids_.end()) return found->second;
        return std::nullopt;
    }

    const std::string& name(std::uint32_t id) const {
        std::lock_guard lock(mutex_);
        return names_[id];
    }

private:
    TagNames() { intern(Tag::kUntaggedName); }

    mutable std::mutex mutex_;
    std::deque<std::string> names_;
    std::unordered_map<std::string_view, std::uint32_t> ids_; // views of names_
};

} // namespace

Tag::Tag(std::string_view name) : id_(TagNames::instance().intern(name)) {}

std::optional<Tag> Tag::find(std::string_view name) {
    if (auto id = TagNames::instance().find(name)) return Tag(*id);
    return std::nullopt;
}

const std::string& Tag::name() const {
    return TagNames::instance().name(id_);
}

} // namespace engine
