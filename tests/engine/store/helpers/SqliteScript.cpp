/*
 * Runs SQL text against a database file for tests. Each call opens its own connection and closes
 * it on return, so two calls share nothing but the file.
 */
#include "SqliteScript.h"

#include <memory>
#include <sqlite3.h>

namespace store_test {
namespace {

struct Close {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
using Connection = std::unique_ptr<sqlite3, Close>;

Connection connect(const std::filesystem::path& file) {
    sqlite3* raw = nullptr;
    sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    return Connection(raw);
}

} // namespace

std::string runSqlite(const std::filesystem::path& file, const std::string& sql) {
    Connection db = connect(file);
    char* message = nullptr;
    if (sqlite3_exec(db.get(), sql.c_str(), nullptr, nullptr, &message) == SQLITE_OK) return {};
    // The text is copied before SQLite's buffer is freed, and the connection's own last error
    // stands in when sqlite3_exec sets no message.
    std::string error = message ? message : sqlite3_errmsg(db.get());
    sqlite3_free(message);
    return error;
}

std::string querySqlite(const std::filesystem::path& file, const std::string& sql) {
    Connection db = connect(file);
    std::string result;
    auto keepFirstColumn = [](void* out, int columns, char** values, char**) {
        // Each row overwrites the one before and a NULL is skipped, so rows 1, 2, NULL give "2".
        if (columns > 0 && values[0]) *static_cast<std::string*>(out) = values[0];
        return 0;
    };
    char* message = nullptr;
    if (sqlite3_exec(db.get(), sql.c_str(), keepFirstColumn, &result, &message) != SQLITE_OK) {
        // A failure partway through replaces whatever value earlier rows had left.
        result = std::string("error: ") + (message ? message : sqlite3_errmsg(db.get()));
    }
    sqlite3_free(message);
    return result;
}

} // namespace store_test
