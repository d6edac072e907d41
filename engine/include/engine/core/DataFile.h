#pragma once

#include <nlohmann/json.hpp>

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// The one way the game reads its data files. Only a regular file is read: a folder, a pipe or a device is
// refused from its status, before anything could block on it or read without end. Each kind of file has a
// size limit well above what the shipped data holds, and JSON nests at most kMaxJsonDepth levels, so that
// nothing built from a file recurses deeper than the stack allows. Every refusal is one line naming the file.
class DataFile {
public:
    struct Limit {
        std::string_view kind; // "a scene file", as the error names it
        std::size_t bytes;
    };
    static constexpr Limit kBuildList{"a build list", std::size_t(1) << 16};
    static constexpr Limit kScene{"a scene file", std::size_t(1) << 24};
    static constexpr Limit kPrefab{"a prefab", std::size_t(1) << 22};
    static constexpr Limit kBindings{"a bindings file", std::size_t(1) << 16};
    static constexpr Limit kStringTable{"a string table", std::size_t(1) << 22};
    static constexpr int kMaxJsonDepth = 256;

    // The whole file, or false with `error` ("<file>: is a folder, not a file").
    static bool read(const std::filesystem::path& file, const Limit& limit, std::string& text, std::string& error);
    // The file read as above and parsed as JSON; false with `error` naming the file and, for bad JSON, the
    // line and column.
    static bool readJson(const std::filesystem::path& file, const Limit& limit, nlohmann::json& out,
                         std::string& error);
    // Parses JSON text under the depth limit; false with `error` saying what is wrong and where.
    static bool parseJson(std::string_view text, nlohmann::json& out, std::string& error);
};

} // namespace engine
