/*
 * Opens a settings store in SQLite, decides whether the file is usable, and writes to it in
 * transactions. Opening runs in a fixed order: integrity, schema, rows, and only then the journal
 * mode, the table and the removal of bad rows, after which the write statements are prepared. The
 * free helpers return an empty optional for success or a Problem whose status becomes the result
 * of open(). A writable store is handed out as an object owning the connection, on which callers
 * run begin(), upserts and commit(). Each begin() first checks that the path still leads to the
 * file that was opened.
 */
#include "store/PrefsDatabase.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <sqlite3.h>
#include <sys/stat.h>

namespace engine {
namespace {

// Compared verbatim with the schema of an existing file: anything else is not a store of ours. STRICT keeps
// every value in the storage class it was written with, so the type tag and the value cannot drift apart
// through our own writes.
constexpr std::string_view createTableSql =
    "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL CHECK (type IN ('int', 'float')), "
    "value ANY NOT NULL) WITHOUT ROWID, STRICT";
// Replaces tag and value together, so a key that changes from int to float never keeps the old
// tag.
constexpr const char* upsertSql =
    "INSERT INTO prefs (key, type, value) VALUES (?1, ?2, ?3) "
    "ON CONFLICT (key) DO UPDATE SET type = excluded.type, value = excluded.value";
// Both tags must match the CHECK list in the table definition, or inserts fail, and they are what
// readValue() compares against.
constexpr std::string_view intTag = "int";
constexpr std::string_view floatTag = "float";

using Status = PrefsDatabase::Status;

struct Problem {
    Status status;
    std::string text;
};

struct Finalize {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};

// The text is fetched before its length because the length describes the converted text. The view
// points into SQLite's own memory and dies with the next step or finalize, so callers copy what
// they keep. NULL reads as empty text.
std::string_view columnText(sqlite3_stmt* statement, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return text ? std::string_view(text, std::size_t(sqlite3_column_bytes(statement, column))) : "";
}

// What a failed SQLite call says about the file: unreadable content is damage, anything else (permissions,
// locks, I/O) is not the file's fault and must not get it moved aside.
Status classify(int resultCode) {
    // Extended codes carry the primary code in the low byte: SQLITE_CORRUPT_INDEX is 779, and 779
    // & 0xff is 11, SQLITE_CORRUPT. Without the mask such a code would pass for Unavailable.
    int primary = resultCode & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || primary == SQLITE_FORMAT
               ? Status::Damaged
               : Status::Unavailable;
}

// Call this right after the failing call, since sqlite3_errmsg() describes the latest one on the
// connection.
Problem sqliteProblem(sqlite3* db, const std::filesystem::path& file, std::string_view what, int resultCode) {
    return {classify(resultCode),
            file.string() + ": " + sqlite3_errmsg(db) + " (running \"" + std::string(what) + "\")"};
}

Problem damaged(const std::filesystem::path& file, std::string_view what) {
    return {Status::Damaged, file.string() + ": " + std::string(what)};
}

Problem foreign(const std::filesystem::path& file, std::string_view what) {
    return {Status::Foreign, file.string() + ": " + std::string(what)};
}

// Runs `sql` and hands every row to `onRow`, which returns false to stop early.
template <class OnRow>
std::optional<Problem> forEachRow(sqlite3* db, const std::filesystem::path& file, const char* sql,
                                  OnRow onRow) {
    sqlite3_stmt* raw = nullptr;
    int resultCode = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
    // Owns the statement from here on, so an early stop, an error and a normal end all finalize
    // it.
    std::unique_ptr<sqlite3_stmt, Finalize> statement(raw);
    if (resultCode != SQLITE_OK) return sqliteProblem(db, file, sql, resultCode);
    while ((resultCode = sqlite3_step(raw)) == SQLITE_ROW) {
        if (!onRow(raw)) return std::nullopt;
    }
    // The loop also ends on errors, so anything but SQLITE_DONE means that rows may be missing.
    if (resultCode != SQLITE_DONE) return sqliteProblem(db, file, sql, resultCode);
    return std::nullopt;
}

// The argument 1 makes SQLite stop at the first fault it finds, so one row is enough. A file that
// is not a database fails with an error code instead, which classify() turns into Damaged.
std::optional<Problem> checkIntegrity(sqlite3* db, const std::filesystem::path& file) {
    std::string verdict;
    auto problem = forEachRow(db, file, "PRAGMA integrity_check(1)", [&](sqlite3_stmt* row) {
        verdict = columnText(row, 0);
        return false;
    });
    if (problem) return problem;
    if (verdict == "ok") return std::nullopt;
    // The report spans lines; the log wants one.
    std::replace(verdict.begin(), verdict.end(), '\n', ' ');
    return damaged(file, "failed the integrity check: " + verdict);
}

// An empty schema is a new store; otherwise it must be exactly our one table.
std::optional<Problem> checkSchema(sqlite3* db, const std::filesystem::path& file, bool& isNew) {
    std::vector<std::pair<std::string, std::string>> tables;
    auto problem = forEachRow(db, file, "SELECT name, sql FROM sqlite_schema", [&](sqlite3_stmt* row) {
        tables.emplace_back(columnText(row, 0), columnText(row, 1));
        return true;
    });
    if (problem) return problem;
    isNew = tables.empty();
    if (isNew) return std::nullopt;
    // The primary key adds no index entry of its own to the schema, because the table is WITHOUT
    // ROWID. Any other table, index, view or trigger makes the file foreign.
    for (const auto& [name, sql] : tables) {
        if (name != "prefs")
            return foreign(file, "holds \"" + name + "\", which is not part of a settings store");
        // SQLite keeps the text of the statement that created the table, so even a changed space
        // in createTableSql would make existing stores foreign.
        if (sql != createTableSql) return foreign(file, "its \"prefs\" table has another layout: " + sql);
    }
    return std::nullopt;
}

// The key is for deleteRows(), the line for the caller's log.
struct DroppedRow {
    std::string key;
    std::string logLine;
};

// A row's value as the game reads it, or why it cannot be one: the tag and the storage class disagree, or
// the number does not fit the tag's 32-bit type.
std::optional<Prefs::Value> readValue(sqlite3_stmt* row, std::string& reason) {
    std::string_view tag = columnText(row, 1);
    int storage = sqlite3_column_type(row, 2);
    if (tag == intTag && storage == SQLITE_INTEGER) {
        sqlite3_int64 value = sqlite3_column_int64(row, 2);
        // Compared in 64 bits before narrowing: 3000000000 is a valid SQLite integer, but above
        // 2147483647, so it is refused instead of wrapping.
        if (value >= std::numeric_limits<std::int32_t>::min() &&
            value <= std::numeric_limits<std::int32_t>::max())
            return Prefs::Value(std::int32_t(value));
        reason = "which is out of the range of a 32-bit int";
        return std::nullopt;
    }
    if (tag == floatTag && storage == SQLITE_FLOAT) {
        double value = sqlite3_column_double(row, 2);
        // 1e39 is finite as a double but beyond the largest float, about 3.4e38, so it must be
        // caught before the cast.
        if (std::isfinite(value) && std::abs(value) <= double(std::numeric_limits<float>::max()))
            return Prefs::Value(float(value));
        reason = "which is out of the range of a 32-bit float";
        return std::nullopt;
    }
    // Reached when tag and storage class disagree: tag "int" with 2.5 stored gives "which is not a
    // 32-bit int".
    reason = "which is not a 32-bit " + std::string(tag);
    return std::nullopt;
}

std::optional<Problem> readRows(sqlite3* db, const std::filesystem::path& file,
                                std::vector<std::pair<std::string, Prefs::Value>>& rows,
                                std::vector<DroppedRow>& dropped) {
    return forEachRow(db, file, "SELECT key, type, value FROM prefs", [&](sqlite3_stmt* row) {
        std::string reason;
        std::optional<Prefs::Value> value = readValue(row, reason);
        std::string key(columnText(row, 0));
        if (value) {
            rows.emplace_back(std::move(key), *value);
            return true;
        }
        // Fetched as text only after readValue() has looked at the storage class, which SQLite no
        // longer reports reliably once a value has been converted.
        std::string shown(columnText(row, 2));
        dropped.push_back({key, file.string() + ": key \"" + key + "\" holds \"" + shown + "\", " + reason});
        return true;
    });
}

// Removes the rows readRows() could not use, so they are not reported again at the next open.
// There is no surrounding transaction: each delete commits by itself, and a failure leaves the
// earlier ones in effect.
std::optional<Problem> deleteRows(sqlite3* db, const std::filesystem::path& file,
                                  const std::vector<DroppedRow>& dropped) {
    constexpr const char* deleteSql = "DELETE FROM prefs WHERE key = ?1";
    for (const DroppedRow& row : dropped) {
        sqlite3_stmt* raw = nullptr;
        int resultCode = sqlite3_prepare_v2(db, deleteSql, -1, &raw, nullptr);
        std::unique_ptr<sqlite3_stmt, Finalize> statement(raw);
        if (resultCode == SQLITE_OK)
            resultCode = sqlite3_bind_text(raw, 1, row.key.data(), int(row.key.size()), SQLITE_STATIC);
        if (resultCode == SQLITE_OK) resultCode = sqlite3_step(raw);
        if (resultCode != SQLITE_DONE) return sqliteProblem(db, file, deleteSql, resultCode);
    }
    return std::nullopt;
}

std::optional<Problem> execute(sqlite3* db, const std::filesystem::path& file, const char* sql) {
    return forEachRow(db, file, sql, [](sqlite3_stmt*) { return true; });
}

std::optional<Problem> configure(sqlite3* db, const std::filesystem::path& file, bool isNew) {
    std::string mode;
    auto problem = forEachRow(db, file, "PRAGMA journal_mode=WAL", [&](sqlite3_stmt* row) {
        mode = columnText(row, 0);
        return false;
    });
    if (problem) return problem;
    // Some file systems cannot share memory between processes; the rollback journal is just as crash-safe,
    // only slower, so carry on.
    if (mode != "wal")
        Log::warning("Stored settings: " + file.string() + " runs in " + mode + " mode, not WAL");
    if ((problem = execute(db, file, "PRAGMA synchronous=NORMAL"))) return problem;
    // The temporary string lives until execute() returns, which is as long as the statement needs
    // its text.
    if (isNew) return execute(db, file, std::string(createTableSql).c_str());
    return std::nullopt;
}

// Everything is read and checked before the first write, so a file that is not ours is left untouched. Rows
// that cannot be read are dropped one by one: one bad value must not cost every other setting.
std::optional<Problem> readStore(sqlite3* db, const std::filesystem::path& file, bool readOnly,
                                 PrefsDatabase::OpenResult& result) {
    bool isNew = false;
    // Comes first because the answers of the later checks mean little if the pages they read are
    // damaged.
    if (auto problem = checkIntegrity(db, file)) return problem;
    if (auto problem = checkSchema(db, file, isNew)) return problem;
    std::vector<DroppedRow> dropped;
    // A new file has no table yet, and selecting from it would be an error.
    if (!isNew) {
        if (auto problem = readRows(db, file, result.rows, dropped)) return problem;
    }
    for (const DroppedRow& row : dropped)
        result.droppedRows.push_back(row.logLine);
    // What follows writes to the file. Dropped rows have been reported by now but stay in a
    // read-only file.
    if (readOnly) return std::nullopt;
    if (auto problem = configure(db, file, isNew)) return problem;
    return deleteRows(db, file, dropped);
}

// Says whether the WAL file stays on disk when the last connection closes. The setting belongs to
// this connection, not to the file.
void keepWriteAheadLog(sqlite3* db, bool keep) {
    int persist = keep ? 1 : 0;
    sqlite3_file_control(db, "main", SQLITE_FCNTL_PERSIST_WAL, &persist);
}

} // namespace

void PrefsDatabase::CloseConnection::operator()(sqlite3* connection) const {
    sqlite3_close_v2(connection);
}
void PrefsDatabase::FinalizeStatement::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

PrefsDatabase::PrefsDatabase(std::filesystem::path file, Connection connection)
    : file_(std::move(file)), connection_(std::move(connection)) {}

PrefsDatabase::~PrefsDatabase() = default;

PrefsDatabase::OpenResult PrefsDatabase::open(const std::filesystem::path& file) {
    OpenResult result;
    sqlite3* raw = nullptr;
    int resultCode = sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // Takes ownership before the result is checked, because SQLite usually hands out a handle even
    // when opening fails, and that has to be closed too.
    Connection connection(raw);
    if (resultCode != SQLITE_OK) {
        // Uses the code rather than the connection's message, since there may be no connection.
        // The status is still the default, Unavailable.
        result.problem = file.string() + ": cannot be opened (" + sqlite3_errstr(resultCode) + ")";
        return result;
    }
    sqlite3_extended_result_codes(raw, 1);
    // Set before the first read, so that the checks also wait for another process's lock instead
    // of failing at once.
    sqlite3_busy_timeout(raw, int(Prefs::lockWait.count()));
    // SQLite deletes the WAL of the last connection to close; a damaged store must keep it for a look.
    keepWriteAheadLog(raw, true);
    // SQLite falls back to reading a file it may not write.
    const bool readOnly = sqlite3_db_readonly(raw, "main") == 1;

    std::optional<Problem> problem = readStore(raw, file, readOnly, result);
    // The connection closes on return, and the caller gets rows without a database to write to.
    if (!problem && readOnly) {
        result.status = Status::ReadOnly;
        result.problem = file.string() + ": is read-only";
        return result;
    }
    // The constructor is private, so std::make_unique cannot call it. The object takes the
    // connection even when there is a problem, and closes it on the way out.
    std::unique_ptr<PrefsDatabase> database(new PrefsDatabase(file, std::move(connection)));
    std::string startProblem;
    if (!problem && !database->startWriting(startProblem))
        problem = Problem{Status::Unavailable, startProblem};
    if (problem) {
        result.status = problem->status;
        result.problem = std::move(problem->text);
        // A failure after reading, such as in deleteRows(), leaves rows behind; the caller must
        // not take them for a usable store.
        result.rows.clear();
        result.droppedRows.clear();
        return result;
    }
    result.status = Status::Opened;
    result.database = std::move(database);
    return result;
}

bool PrefsDatabase::startWriting(std::string& problem) {
    auto prepare = [&](const char* sql, Statement& out) {
        sqlite3_stmt* raw = nullptr;
        int resultCode =
            sqlite3_prepare_v3(connection_.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
        out.reset(raw);
        if (resultCode == SQLITE_OK) return true;
        problem = failure(sql);
        return false;
    };
    // BEGIN IMMEDIATE takes the write lock at once, so a store locked by another process fails in
    // begin() and not halfway through the upserts.
    if (!prepare("BEGIN IMMEDIATE", begin_) || !prepare(upsertSql, upsert_) || !prepare("COMMIT", commit_))
        return false;
    struct stat identity {};
    if (::stat(file_.c_str(), &identity) != 0) {
        problem = file_.string() + ": vanished while it was opened";
        return false;
    }
    device_ = identity.st_dev;
    inode_ = identity.st_ino;
    // Last step, once the store is accepted: a failure above leaves the WAL on disk, while a
    // normal close may now remove it.
    keepWriteAheadLog(connection_.get(), false);
    return true;
}

// Resets after failures too, so the statement can run again and holds no lock. The reset repeats
// the step's error, so failure() can still read its message. None of these statements returns
// rows, hence SQLITE_DONE is the one success.
bool PrefsDatabase::step(sqlite3_stmt* statement) {
    int resultCode = sqlite3_step(statement);
    sqlite3_reset(statement);
    return resultCode == SQLITE_DONE;
}

// Compares device and inode, as an inode number is unique only within one device. A new file put
// under the same name has another inode and fails; so does a missing one.
bool PrefsDatabase::stillInPlace() const {
    struct stat identity {};
    return ::stat(file_.c_str(), &identity) == 0 && identity.st_dev == device_ && identity.st_ino == inode_;
}

std::string PrefsDatabase::failure(std::string_view what) const {
    return file_.string() + ": " + std::string(what) + " failed (" + sqlite3_errmsg(connection_.get()) + ")";
}

bool PrefsDatabase::begin(std::string& problem) {
    if (!stillInPlace()) {
        problem = file_.string() + ": was removed or replaced while the game was running";
        return false;
    }
    if (step(begin_.get())) return true;
    problem = failure("starting a transaction");
    return false;
}

// Needs an open transaction, and leaves the rollback after a failure to the caller. SQLITE_STATIC
// avoids copies: key and tags outlive the step below, and the next call binds all three parameters
// afresh.
bool PrefsDatabase::upsert(std::string_view key, const Prefs::Value& value, std::string& problem) {
    sqlite3_stmt* statement = upsert_.get();
    sqlite3_bind_text(statement, 1, key.data(), int(key.size()), SQLITE_STATIC);
    if (const auto* integer = std::get_if<std::int32_t>(&value)) {
        sqlite3_bind_text(statement, 2, intTag.data(), int(intTag.size()), SQLITE_STATIC);
        sqlite3_bind_int(statement, 3, *integer);
    } else {
        sqlite3_bind_text(statement, 2, floatTag.data(), int(floatTag.size()), SQLITE_STATIC);
        // Each float is exact as a double, so readValue() casts back to the same float: 0.1f is
        // stored as about 0.10000000149 and returns as 0.1f.
        sqlite3_bind_double(statement, 3, double(std::get<float>(value)));
    }
    if (step(statement)) return true;
    problem = failure("writing key \"" + std::string(key) + "\"");
    return false;
}

bool PrefsDatabase::commit(std::string& problem) {
    if (step(commit_.get())) return true;
    problem = failure("committing");
    // A COMMIT that fails, for example on a lock, can leave the transaction open. The message is
    // taken first because the rollback would replace it.
    rollback();
    return false;
}

void PrefsDatabase::rollback() {
    // SQLite ends the transaction by itself after some errors, such as a full disk; autocommit is
    // then back on and a ROLLBACK would fail.
    if (!sqlite3_get_autocommit(connection_.get()))
        sqlite3_exec(connection_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
}

} // namespace engine
