#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

class PrefsDatabase;

// The stored settings: a flat map from case-sensitive keys to 32-bit integers and floats, kept in memory
// and persisted by flush(). Reads and writes are immediate; flush() makes every write since the previous
// flush durable in one transaction, so a crash loses at most the frame that was being written.
//
// A store never fails to open (docs/store.md): a file SQLite finds damaged is moved aside and the game starts
// empty; a row of the wrong type or out of range is dropped alone; a read-only file is read and the game's
// writes wait in memory; another program's database, or an unusable location, leaves the file alone and the
// settings in memory only. Each is logged once.
class Prefs {
public:
    using Value = std::variant<std::int32_t, float>;

    static constexpr std::string_view fileName = "prefs.sqlite";
    // How long a save waits for another process holding the store (a second copy of the game) before it
    // counts as failed: long enough for any save of ours, short enough to be a hitch, not a hang.
    static constexpr std::chrono::milliseconds lockWait{300};

    // No file behind it; flush() only clears the pending writes.
    static Prefs inMemory();
    // Opens or creates the SQLite store at `file`, creating its directory.
    static Prefs openFile(std::filesystem::path file);
    // `defaultDirectory() / fileName`.
    static Prefs openDefault();
    // $XDG_DATA_HOME/hushed-house, else $HOME/.local/share/hushed-house, else hushed-house in the working
    // directory when neither is set.
    static std::filesystem::path defaultDirectory();

    Prefs(Prefs&&) noexcept;
    Prefs& operator=(Prefs&&) noexcept;
    // Flushes what is still pending, so quitting normally loses nothing.
    ~Prefs();

    // Whether the key holds a value of either type: a stored 0 and an absent key read the same otherwise.
    bool contains(std::string_view key) const;
    // 0 / 0.0 when the key is absent or holds the other type.
    std::int32_t getInt(std::string_view key) const;
    float getFloat(std::string_view key) const;
    // A write replaces both the value and the type of the key.
    void setInt(std::string_view key, std::int32_t value);
    void setFloat(std::string_view key, float value);

    bool hasPendingWrites() const { return pendingCount_ > 0; }
    // Persists every write since the last successful flush in one transaction. On failure the writes stay
    // pending (and in memory) and the next flush tries again; one error is logged per run of failures.
    // A save that finds the store locked by another process waits up to lockWait for it.
    void flush();
    // Why what the game sets is not reaching the file: the last flush failed, the file is read-only, or it
    // could not be used at all. Empty while saving works, and for a store asked to live in memory.
    const std::string& saveProblem() const { return saveProblem_; }

    // False when the store lives in memory only (by request or because its file could not be used).
    bool isPersistent() const { return !file_.empty(); }
    const std::filesystem::path& file() const { return file_; }
    // Every key with its value, sorted by key (for the console).
    std::vector<std::pair<std::string, Value>> entries() const;

private:
    struct Entry {
        Value value;
        bool pending = false;
    };
    using Entries = std::map<std::string, Entry, std::less<>>;

    Prefs();
    void set(std::string_view key, Value value);
    void reportFlushFailure(std::string problem);
    // Logs why the file cannot be used and leaves the settings in memory for the run.
    void keepInMemoryOnly(std::string problem);
    bool reconnect(std::string& problem);
    bool writePending(std::string& problem);
    void markAllPending();

    Entries entries_;
    std::size_t pendingCount_ = 0;
    std::filesystem::path file_;
    // Null while memory only, and after a failed flush until the next one reconnects.
    std::unique_ptr<PrefsDatabase> database_;
    bool flushFailing_ = false;
    std::string saveProblem_;
};

} // namespace engine
