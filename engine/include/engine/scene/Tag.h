#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// A scene object's tag as a small id into one name table shared by the whole program, so that telling tags
// apart (a look ray testing what it hit every frame) is an integer compare. Names are interned when a tag is
// made from one and stay for the program's life; the default tag is "Untagged".
class Tag {
public:
    static constexpr std::string_view kUntaggedName = "Untagged";

    constexpr Tag() = default;
    // Interns the name: the same name always gives the same tag.
    explicit Tag(std::string_view name);

    // The tag of that name if any tag of that name was ever made; otherwise no object can carry it.
    static std::optional<Tag> find(std::string_view name);

    const std::string& name() const;
    std::uint32_t id() const { return id_; }

    friend constexpr bool operator==(Tag, Tag) = default;

private:
    explicit constexpr Tag(std::uint32_t id) : id_(id) {}

    std::uint32_t id_ = 0; // 0 is "Untagged"
};

} // namespace engine
