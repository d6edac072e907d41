#pragma once

#include <filesystem>
#include <string>

namespace store_test {

// Runs `sql` on the SQLite file `file` in its own connection; returns SQLite's error text, empty on success.
std::string runSqlite(const std::filesystem::path& file, const std::string& sql);

// The single-row result of `sql` as text (for pragmas such as integrity_check).
std::string querySqlite(const std::filesystem::path& file, const std::string& sql);

} // namespace store_test
