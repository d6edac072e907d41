/*
 * Keeps int and float settings in a map in memory and copies changed ones to an SQLite file.
 * Lookups and changes work on the map alone; a change marks its entry pending, and flush() writes
 * the pending entries in one transaction and clears the marks once that commits. A failed flush
 * drops the connection and marks the whole map pending, so a later flush reopens the file and
 * writes everything. Destruction and move assignment flush first. Without a usable file the object
 * runs on memory alone.
 */
#include "engine/store/Prefs.h"

#include "engine/core/Assert.h"
#include "engine/core/Log.h"
#include "store/PrefsDatabase.h"

#include <cmath>
#include <cstdlib>
#include <ctime>

namespace engine {
namespace {

constexpr std::string_view logPrefix = "Stored settings: ";

std::string quoted(const std::filesystem::path& path) {
    return "\"" + path.string() + "\"";
}

// Appends to the text of the path, because joining with the path operator would put a separator in
// between. "prefs.sqlite" and "-wal" give "prefs.sqlite-wal", the name SQLite itself uses.
std::filesystem::path withSuffix(const std::filesystem::path& path, std::string_view suffix) {
    return std::filesystem::path(path.string() + std::string(suffix));
}

// "prefs.sqlite.damaged-20250102T030405Z", with "-2", "-3"... when that name is already taken.
std::filesystem::path damagedName(const std::filesystem::path& file) {
    std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%dT%H%M%SZ", &utc);
    std::string base = file.string() + ".damaged-" + stamp;
    std::filesystem::path candidate = base;
    // The stamp counts whole seconds, so two damaged stores within one second get the same base
    // name. The loop then tries "-2", "-3" and so on, which keeps the rename from overwriting an
    // earlier set.
    for (int n = 2; std::filesystem::exists(candidate); ++n)
        candidate = base + "-" + std::to_string(n);
    return candidate;
}

// Moves the store and its WAL and shared-memory files together, so the damaged set can still be opened
// for a look. A WAL left behind would be replayed into the new store, so it is deleted if it cannot move.
bool moveAside(const std::filesystem::path& file, const std::filesystem::path& target, std::string& problem) {
    std::error_code error;
    // The main file goes first: if this rename fails, nothing has moved and the store still sits
    // beside its own WAL.
    std::filesystem::rename(file, target, error);
    if (error) {
        problem = "cannot move " + quoted(file) + " to " + quoted(target) + " (" + error.message() + ")";
        return false;
    }
    for (std::string_view suffix : {"-wal", "-shm"}) {
        std::filesystem::path companion = withSuffix(file, suffix);
        if (!std::filesystem::exists(companion, error)) continue;
        std::filesystem::rename(companion, withSuffix(target, suffix), error);
        // Overwrites the rename's error with that of the removal, so the check below fires only
        // when both have failed.
        if (error) std::filesystem::remove(companion, error);
        if (error) {
            problem = "cannot move or delete " + quoted(companion) + " (" + error.message() + ")";
            return false;
        }
    }
    return true;
}

// Opens the store; a damaged one is moved aside (said once in the log) and replaced by a new empty store.
PrefsDatabase::OpenResult openMovingDamagedAside(const std::filesystem::path& file) {
    PrefsDatabase::OpenResult opened = PrefsDatabase::open(file);
    // Only damage leads to a move. By this point open() has closed its connection, so the files
    // are renamed with no handle of ours on them.
    if (opened.status != PrefsDatabase::Status::Damaged) return opened;
    std::filesystem::path aside = damagedName(file);
    std::string moveProblem;
    if (!moveAside(file, aside, moveProblem)) {
        // The damaged file still occupies the name, so the caller is told the store cannot be
        // used, with both reasons joined in one text.
        opened.status = PrefsDatabase::Status::Unavailable;
        opened.problem += "; " + moveProblem;
        return opened;
    }
    Log::warning(std::string(logPrefix) + opened.problem + ". Moved it to " + quoted(aside) +
                 " and starting as on a first run with a new store at " + quoted(file));
    // The second result is returned as it comes, without another move, so a path that keeps
    // failing cannot cause a loop.
    return PrefsDatabase::open(file);
}

} // namespace

Prefs::Prefs() = default;

// The source's pending count is zeroed and its path emptied, so its own destructor does not try to
// save what now belongs to this object.
Prefs::Prefs(Prefs&& other) noexcept
    : entries_(std::move(other.entries_)), pendingCount_(std::exchange(other.pendingCount_, 0)),
      file_(std::exchange(other.file_, {})), database_(std::move(other.database_)),
      flushFailing_(other.flushFailing_), saveProblem_(std::exchange(other.saveProblem_, {})) {}

Prefs& Prefs::operator=(Prefs&& other) noexcept {
    if (this != &other) {
        // Saves this object's unsaved changes before its map, path and connection are overwritten
        // below.
        flush();
        entries_ = std::move(other.entries_);
        pendingCount_ = std::exchange(other.pendingCount_, 0);
        file_ = std::exchange(other.file_, {});
        database_ = std::move(other.database_);
        flushFailing_ = other.flushFailing_;
        saveProblem_ = std::exchange(other.saveProblem_, {});
    }
    return *this;
}

Prefs::~Prefs() {
    flush();
}

Prefs Prefs::inMemory() {
    return Prefs();
}

Prefs Prefs::openFile(std::filesystem::path file) {
    Prefs prefs;
    std::error_code error;
    // A bare file name has no folder to create, and the error then stays clear.
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), error);
    if (error) {
        prefs.keepInMemoryOnly("cannot create the folder " + quoted(file.parent_path()) + " (" +
                               error.message() + ")");
        return prefs;
    }
    PrefsDatabase::OpenResult opened = openMovingDamagedAside(file);
    for (const std::string& dropped : opened.droppedRows)
        Log::warning(std::string(logPrefix) + dropped + "; dropped that key alone and kept the others");
    switch (opened.status) {
    case PrefsDatabase::Status::Opened:
        prefs.database_ = std::move(opened.database);
        break;
    // Setting flushFailing_ now means the next failed save is not logged a second time, while the
    // first one that succeeds is reported as working again. No connection is kept, so that save
    // has to reconnect.
    case PrefsDatabase::Status::ReadOnly:
        // Read like any store; the game's writes wait in memory, and every save tries the file again.
        prefs.flushFailing_ = true;
        prefs.saveProblem_ = opened.problem;
        Log::error(std::string(logPrefix) + opened.problem + "; read its " +
                   std::to_string(opened.rows.size()) +
                   " values, and changes are kept in memory until it can be written");
        break;
    // Returns before file_ is set, so no later flush can write to a file that belongs to something
    // else.
    case PrefsDatabase::Status::Foreign:
        prefs.keepInMemoryOnly(opened.problem + "; the file is left as it is");
        return prefs;
    // Damaged arrives here only if the replacement store was found damaged too, since the first
    // damaged one has been moved aside or turned into Unavailable.
    case PrefsDatabase::Status::Damaged:
    case PrefsDatabase::Status::Unavailable:
        prefs.keepInMemoryOnly(opened.problem);
        return prefs;
    }
    // Loaded values start as not pending because the file already holds them.
    for (auto& [key, value] : opened.rows)
        prefs.entries_.emplace(std::move(key), Entry{value, false});
    prefs.file_ = std::move(file);
    return prefs;
}

void Prefs::keepInMemoryOnly(std::string problem) {
    Log::error(std::string(logPrefix) + problem + "; settings are kept in memory only for this run");
    saveProblem_ = std::move(problem);
}

Prefs Prefs::openDefault() {
    return openFile(defaultDirectory() / fileName);
}

// With XDG_DATA_HOME=/data the result is /data/hushed-house; with only HOME=/home/user it is
// /home/user/.local/share/hushed-house. With neither, the folder is relative to the working
// directory.
std::filesystem::path Prefs::defaultDirectory() {
    constexpr std::string_view folder = "hushed-house";
    // The XDG rules ignore a relative XDG_DATA_HOME.
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && std::filesystem::path(dataHome).is_absolute())
        return std::filesystem::path(dataHome) / folder;
    const char* home = std::getenv("HOME");
    if (home && *home) return std::filesystem::path(home) / ".local" / "share" / folder;
    return folder;
}

bool Prefs::contains(std::string_view key) const {
    return entries_.find(key) != entries_.end();
}

// Gives 0 both for a missing key and for one that holds a float: after setFloat("x", 2.5f),
// getInt("x") is 0, not 2. contains() tells a missing key from a stored 0.
std::int32_t Prefs::getInt(std::string_view key) const {
    auto found = entries_.find(key);
    if (found == entries_.end()) return 0;
    const auto* value = std::get_if<std::int32_t>(&found->second.value);
    return value ? *value : 0;
}

float Prefs::getFloat(std::string_view key) const {
    auto found = entries_.find(key);
    if (found == entries_.end()) return 0.0f;
    const auto* value = std::get_if<float>(&found->second.value);
    return value ? *value : 0.0f;
}

void Prefs::setInt(std::string_view key, std::int32_t value) {
    set(key, value);
}

void Prefs::setFloat(std::string_view key, float value) {
    // SQLite stores NaN as NULL, which the store would then reject on every flush.
    HH_ASSERT(!std::isnan(value), "a stored setting cannot be NaN");
    set(key, value);
}

void Prefs::set(std::string_view key, Value value) {
    auto found = entries_.find(key);
    if (found == entries_.end()) found = entries_.emplace(std::string(key), Entry{value, false}).first;
    found->second.value = value;
    // Counts entries, not calls: setting one key three times between flushes adds 1. A new entry
    // is created as not pending so that it is counted here as well.
    if (!found->second.pending) {
        found->second.pending = true;
        ++pendingCount_;
    }
}

void Prefs::flush() {
    if (!hasPendingWrites()) return;
    if (isPersistent()) {
        std::string problem;
        // The connection is missing after a failed flush or a read-only open.
        if (!database_ && !reconnect(problem)) return reportFlushFailure(std::move(problem));
        if (!writePending(problem)) return reportFlushFailure(std::move(problem));
        if (flushFailing_) Log::info(std::string(logPrefix) + "saving to " + quoted(file_) + " works again");
        flushFailing_ = false;
        saveProblem_.clear();
    }
    // Reached after a commit, or at once when there is no file. A failed save returns earlier and
    // keeps its marks.
    for (auto& [key, entry] : entries_)
        entry.pending = false;
    pendingCount_ = 0;
}

bool Prefs::reconnect(std::string& problem) {
    // Memory holds every value, so what the file still has is not read back: it is all rewritten.
    PrefsDatabase::OpenResult opened = openMovingDamagedAside(file_);
    // A read-only or foreign file counts as a failure here as well, and file_ is kept, so the next
    // flush tries again.
    if (opened.status != PrefsDatabase::Status::Opened) {
        problem = std::move(opened.problem);
        return false;
    }
    database_ = std::move(opened.database);
    return true;
}

// Writes all pending entries or none: a failed upsert rolls back the ones before it, and commit()
// rolls back by itself.
bool Prefs::writePending(std::string& problem) {
    if (!database_->begin(problem)) return false;
    for (const auto& [key, entry] : entries_) {
        if (entry.pending && !database_->upsert(key, entry.value, problem)) {
            database_->rollback();
            return false;
        }
    }
    return database_->commit(problem);
}

void Prefs::reportFlushFailure(std::string problem) {
    // The connection is dropped and every value marked pending: the file may have been removed or replaced,
    // and the next flush rewrites all of it into whatever file it then finds or creates.
    database_.reset();
    // Comes before the log line, which reports the new count: with 2 changes among 40 settings it
    // says 40.
    markAllPending();
    saveProblem_ = std::move(problem);
    // One error line per run of failures, though saveProblem_ above follows the latest reason.
    if (flushFailing_) return;
    flushFailing_ = true;
    Log::error(std::string(logPrefix) + "could not save (" + saveProblem_ + "); keeping " +
               std::to_string(pendingCount_) + " values in memory and retrying at the next save");
}

void Prefs::markAllPending() {
    for (auto& [key, entry] : entries_)
        entry.pending = true;
    pendingCount_ = entries_.size();
}

std::vector<std::pair<std::string, Prefs::Value>> Prefs::entries() const {
    std::vector<std::pair<std::string, Value>> result;
    result.reserve(entries_.size());
    for (const auto& [key, entry] : entries_)
        result.emplace_back(key, entry.value);
    return result;
}

} // namespace engine
