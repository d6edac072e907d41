#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The texts of one language by key, read from a JSON object of strings: {"menu.play": "PLAY", ...}.
class StringTable {
public:
    StringTable() = default;

    // Reads `file`; false with `error` naming the file and the entry at fault, and `out` left as it was.
    static bool read(const std::filesystem::path& file, StringTable& out, std::string& error);

    std::optional<std::string_view> find(std::string_view key) const;
    bool contains(std::string_view key) const { return texts_.find(key) != texts_.end(); }
    const std::map<std::string, std::string, std::less<>>& entries() const { return texts_; }

private:
    std::map<std::string, std::string, std::less<>> texts_;
};

} // namespace engine
