/*
 * Reads a JSON object of keys and texts into memory and looks texts up by key.
 */
#include "engine/localization/StringTable.h"

#include "engine/core/DataFile.h"

#include <nlohmann/json.hpp>

namespace engine {

bool StringTable::read(const std::filesystem::path& file, StringTable& out, std::string& error) {
    nlohmann::json data;
    if (!DataFile::readJson(file, DataFile::kStringTable, data, error)) return false;
    if (!data.is_object()) {
        error = file.string() + ": expected an object of key: text entries";
        return false;
    }
    // Entries gather in a local table, so a bad one halfway through leaves out untouched.
    StringTable table;
    for (const auto& [key, value] : data.items()) {
        if (!value.is_string()) {
            error = file.string() + ": entry \"" + key + "\" is not a string";
            return false;
        }
        table.texts_.emplace(key, value.get<std::string>());
    }
    out = std::move(table);
    return true;
}

// The view points into texts_, so it is valid only while this table keeps the entry.
std::optional<std::string_view> StringTable::find(std::string_view key) const {
    const auto found = texts_.find(key);
    if (found == texts_.end()) return std::nullopt;
    return found->second;
}

} // namespace engine
