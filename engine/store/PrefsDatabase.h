#pragma once

#include "engine/store/Prefs.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <utility>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// One SQLite connection to a stored-settings file: a WITHOUT ROWID key-value table with a type tag per row,
// in WAL mode with synchronous=NORMAL (a committed transaction survives a process crash).
class PrefsDatabase {
public:
    enum class Status {
        Opened,
        // A store of ours that cannot be written (the file is read-only): `rows` holds what it stores.
        ReadOnly,
        // SQLite itself finds the file damaged: not a database, or it fails the integrity check.
        Damaged,
        // A sound SQLite database that is not a store of ours (other tables, another layout of the table).
        Foreign,
        // The file could not be opened or created for reasons that say nothing about its content.
        Unavailable,
    };

    struct OpenResult {
        Status status = Status::Unavailable;
        std::unique_ptr<PrefsDatabase> database;
        std::vector<std::pair<std::string, Prefs::Value>> rows;
        // Rows of the wrong type or out of range, each left out of `rows` (and deleted from a writable file)
        // on its own: one line each, naming the file, the key and what it held.
        std::vector<std::string> droppedRows;
        // Why the file could not be used (or written), naming the file and the offending key or check.
        std::string problem;
    };

    // Opens (creating when missing), validates and reads the whole store.
    static OpenResult open(const std::filesystem::path& file);

    PrefsDatabase(const PrefsDatabase&) = delete;
    PrefsDatabase& operator=(const PrefsDatabase&) = delete;
    ~PrefsDatabase();

    // A transaction: begin, upserts, commit. Any failure leaves the file as it was before begin() and sets
    // `problem`; the caller then drops the connection.
    bool begin(std::string& problem);
    bool upsert(std::string_view key, const Prefs::Value& value, std::string& problem);
    bool commit(std::string& problem);
    void rollback();

private:
    struct CloseConnection {
        void operator()(sqlite3* connection) const;
    };
    struct FinalizeStatement {
        void operator()(sqlite3_stmt* statement) const;
    };
    using Connection = std::unique_ptr<sqlite3, CloseConnection>;
    using Statement = std::unique_ptr<sqlite3_stmt, FinalizeStatement>;

    PrefsDatabase(std::filesystem::path file, Connection connection);
    // Prepares the statements and notes the file's identity once the store has been read.
    bool startWriting(std::string& problem);
    static bool step(sqlite3_stmt* statement);
    bool stillInPlace() const;
    std::string failure(std::string_view what) const;

    std::filesystem::path file_;
    // Statements are declared after the connection so that they are finalized before it closes.
    Connection connection_;
    Statement begin_;
    Statement upsert_;
    Statement commit_;
    // The file's identity at open: a store deleted or replaced under us would otherwise take commits into
    // an unlinked inode without any error.
    dev_t device_ = 0;
    ino_t inode_ = 0;
};

} // namespace engine
