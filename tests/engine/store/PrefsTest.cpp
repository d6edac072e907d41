/*
 * Tests Prefs from plain reads and writes up to damaged files, foreign databases, failing disks,
 * locks held elsewhere and the choice of folder. The file tests share a fixture with a temporary
 * folder and an emptied log, and mostly follow one path: prepare the file, open it, write, flush,
 * and open it again to see what was stored. Log lines are counted as well as values, since a
 * lasting problem has to be reported once and not with every save.
 */
#include "engine/store/Prefs.h"

#include "engine/core/Log.h"
#include "engine/platform/Console.h"
#include "engine/world/Engine.h"
#include "fixtures/FaultyDisk.h"
#include "fixtures/SecondProcessLock.h"
#include "fixtures/SqliteScript.h"
#include "fixtures/TempDirectory.h"

#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>
#include <limits>
#include <optional>
#include <random>
#include <sys/resource.h>

namespace {

using engine::Log;
using engine::LogLevel;
using engine::Prefs;
namespace fs = std::filesystem;

// Counts among the latest 1000 log lines. An empty fragment is found at position 0 of any text, so
// the default counts the whole level.
std::size_t linesAt(LogLevel level, std::string_view fragment = "") {
    std::size_t count = 0;
    for (const engine::LogLine& line : Log::recent(1000)) {
        if (line.level == level && line.text.find(fragment) != std::string::npos) ++count;
    }
    return count;
}

std::string readBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Replaces whatever the file held. The stream is a temporary, so it is closed, and the bytes are
// written out, by the end of the statement.
void writeBytes(const fs::path& file, std::string_view bytes) {
    std::ofstream(file, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
}

// Lists the database copies that were moved aside. The -wal and -shm files that may travel with a
// copy are skipped, so one damaged store counts as one.
std::vector<fs::path> damagedCopies(const fs::path& dir) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(dir)) {
        std::string name = entry.path().filename().string();
        if (name.starts_with("prefs.sqlite.damaged-") && !name.ends_with("-wal") && !name.ends_with("-shm"))
            found.push_back(entry.path());
    }
    return found;
}

// The log is shared between tests, so SetUp empties it before the counts. file_ is built from dir_
// and must stay declared after it.
class StoreFiles : public ::testing::Test {
protected:
    void SetUp() override { Log::clear(); }

    store_test::TempDirectory dir_;
    fs::path file_ = dir_ / "prefs.sqlite";
};

// ---- The rules every back-end follows ----

class PrefsRules : public StoreFiles, public ::testing::WithParamInterface<bool> {
protected:
    Prefs open() { return GetParam() ? Prefs::openFile(file_) : Prefs::inMemory(); }
};

INSTANTIATE_TEST_SUITE_P(Backends, PrefsRules, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "File" : "Memory"; });

TEST_P(PrefsRules, AbsentKeysReadZeroOfTheirType) {
    Prefs prefs = open();
    EXPECT_EQ(prefs.getInt("Coins"), 0);
    EXPECT_EQ(prefs.getFloat("LightLife0"), 0.0f);
    EXPECT_TRUE(prefs.entries().empty());
    EXPECT_FALSE(prefs.hasPendingWrites());
}

TEST_P(PrefsRules, AStoredZeroIsThereAndAnAbsentKeyIsNot) {
    Prefs prefs = open();
    prefs.setInt("Captions", 0);
    EXPECT_TRUE(prefs.contains("Captions"));
    EXPECT_FALSE(prefs.contains("captions"));
}

TEST_P(PrefsRules, KeysMatchExactlyIncludingCaseSpacesAndIndexDigits) {
    Prefs prefs = open();
    prefs.setInt("Is Demo", 1);
    prefs.setInt("Chap2Unlock0", 1);
    // The stored keys hold 1, so a look-up that ignored case, trimmed or joined spaces, or dropped
    // the index digits would read 1 here instead of 0.
    for (std::string_view other : {"is demo", "IsDemo", "Is Demo ", "Is  Demo", "Chap2Unlock", "Chap2Unlock1",
                                   "Chap2Unlock00", "chap2unlock0"}) {
        EXPECT_EQ(prefs.getInt(other), 0) << other;
    }
    EXPECT_EQ(prefs.getInt("Is Demo"), 1);
    EXPECT_EQ(prefs.getInt("Chap2Unlock0"), 1);
}

// A key has one value of one type: after 50 + 100 = 150 as an int, storing 2.5 as a float makes
// the int read as 0 again.
TEST_P(PrefsRules, WritesAreVisibleAtOnceAndAWriteReplacesTheType) {
    Prefs prefs = open();
    prefs.setInt("Coins", 50);
    EXPECT_EQ(prefs.getInt("Coins"), 50);
    prefs.setInt("Coins", prefs.getInt("Coins") + 100);
    EXPECT_EQ(prefs.getInt("Coins"), 150);
    EXPECT_EQ(prefs.getFloat("Coins"), 0.0f) << "an int key reads as absent through getFloat";

    prefs.setFloat("Coins", 2.5f);
    EXPECT_EQ(prefs.getFloat("Coins"), 2.5f);
    EXPECT_EQ(prefs.getInt("Coins"), 0) << "a float key reads as absent through getInt";
}

// 0.001 - 0.002 leaves about -0.001, which must not be raised to zero, before or after the flush.
// The expected value is computed with the same float arithmetic, so an exact comparison works.
TEST_P(PrefsRules, FloatsBelowZeroAreKeptAsTheyAre) {
    Prefs prefs = open();
    prefs.setFloat("LightLife0", 0.001f);
    prefs.setFloat("LightLife0", prefs.getFloat("LightLife0") - 0.002f);
    EXPECT_EQ(prefs.getFloat("LightLife0"), 0.001f - 0.002f);
    prefs.flush();
    EXPECT_LT(prefs.getFloat("LightLife0"), 0.0f);
}

TEST_P(PrefsRules, FlushClearsThePendingWrites) {
    Prefs prefs = open();
    prefs.setInt("Lights", 3);
    prefs.setInt("Lights", 4);
    EXPECT_TRUE(prefs.hasPendingWrites());
    prefs.flush();
    EXPECT_FALSE(prefs.hasPendingWrites());
    EXPECT_EQ(prefs.getInt("Lights"), 4);
    EXPECT_EQ(linesAt(LogLevel::Error) + linesAt(LogLevel::Warning), 0u);
}

// ---- Persistence ----

TEST_F(StoreFiles, EveryFlushedValueAndTypeSurvivesAReopen) {
    // Compared as a whole with entries(), so the order counts: the keys are in byte order, which
    // puts LightLife4 before Lights. The extreme ints and floats are where a lossy conversion
    // would show.
    const std::vector<std::pair<std::string, Prefs::Value>> stored = {
        {"Chap2Unlock0", 1},
        {"Coins", std::numeric_limits<std::int32_t>::max()},
        {"GoesToJailLev1", std::numeric_limits<std::int32_t>::min()},
        {"Is Demo", 0},
        {"LightLife0", 1.0f},
        {"LightLife1", -0.0125f},
        {"LightLife2", 0.1f},
        {"LightLife3", std::numeric_limits<float>::denorm_min()},
        {"LightLife4", std::numeric_limits<float>::max()},
        {"Lights", 7.0f},
    };
    {
        Prefs prefs = Prefs::openFile(file_);
        prefs.setInt("Lights", 3); // replaced by a float below: the type must follow
        prefs.flush();
        for (const auto& [key, value] : stored) {
            if (const auto* integer = std::get_if<std::int32_t>(&value))
                prefs.setInt(key, *integer);
            else
                prefs.setFloat(key, std::get<float>(value));
        }
        prefs.flush();
    }
    Prefs reopened = Prefs::openFile(file_);
    EXPECT_EQ(reopened.entries(), stored);
    EXPECT_EQ(reopened.getInt("Lights"), 0);
    EXPECT_EQ(linesAt(LogLevel::Error) + linesAt(LogLevel::Warning), 0u);
}

// Three Prefs objects have the same file open at once. The one opened between the two flushes sees
// Coins as 50, not the 100 that writer holds in memory, and no Lights.
TEST_F(StoreFiles, OnlyFlushedWritesReachTheFile) {
    Prefs writer = Prefs::openFile(file_);
    writer.setInt("Coins", 50);
    writer.flush();
    writer.setInt("Coins", 100);
    writer.setInt("Lights", 3);

    Prefs before = Prefs::openFile(file_);
    EXPECT_EQ(before.getInt("Coins"), 50);
    EXPECT_EQ(before.getInt("Lights"), 0);

    writer.flush();
    Prefs after = Prefs::openFile(file_);
    EXPECT_EQ(after.getInt("Coins"), 100);
    EXPECT_EQ(after.getInt("Lights"), 3);
}

TEST_F(StoreFiles, OpeningCreatesTheFolderAndAWalModeFile) {
    fs::path nested = dir_ / "a" / "b" / "prefs.sqlite";
    {
        Prefs prefs = Prefs::openFile(nested);
        EXPECT_TRUE(prefs.isPersistent());
        prefs.setInt("Initialization", 1);
        prefs.flush();
        EXPECT_EQ(store_test::querySqlite(nested, "PRAGMA journal_mode"), "wal");
    }
    EXPECT_EQ(store_test::querySqlite(nested, "SELECT count(*) FROM prefs"), "1");
}

TEST_F(StoreFiles, AnEmptyFileIsANewStoreAndIsNotMovedAside) {
    writeBytes(file_, "");
    {
        Prefs prefs = Prefs::openFile(file_);
        EXPECT_TRUE(prefs.isPersistent());
        EXPECT_TRUE(prefs.entries().empty());
        // No flush follows: leaving the scope has to save the value, which the next open reads.
        prefs.setInt("Initialization", 1);
    }
    EXPECT_EQ(Prefs::openFile(file_).getInt("Initialization"), 1);
    EXPECT_TRUE(damagedCopies(dir_.path()).empty());
    EXPECT_EQ(linesAt(LogLevel::Warning), 0u);
}

// ---- Damaged files: SQLite itself finds them unreadable ----

struct DamagedStore {
    const char* name;
    std::function<void(const fs::path&)> make;
    const char* reason; // a fragment of the log line's explanation
};

// Leaves Coins = 5 and LightLife0 = 1.0 in the file, saved as prefs is destroyed. The tests that
// alter or reread single rows rely on these two values.
void storeWithCoins(const fs::path& file) {
    Prefs prefs = Prefs::openFile(file);
    prefs.setInt("Coins", 5);
    prefs.setFloat("LightLife0", 1.0f);
}

// A store of ours with one of its table pages overwritten: only the integrity check can tell.
void corruptATablePage(const fs::path& file) {
    {
        // The 300 rows make the table spread over several pages. The inner scope closes the store
        // before the patch, so the rows are not still waiting in the write-ahead log.
        Prefs prefs = Prefs::openFile(file);
        for (int i = 0; i < 300; ++i)
            prefs.setInt("Chap2Unlock" + std::to_string(i), i);
    }
    const int pageSize = std::stoi(store_test::querySqlite(file, "PRAGMA page_size"));
    std::fstream bytes(file, std::ios::in | std::ios::out | std::ios::binary);
    // Pages lie one after another, so 2 * pageSize is the start of the third. With 4096-byte pages
    // the patch covers bytes 8256 to 8511. The first page, with the file header, stays whole, so
    // SQLite still recognises a database.
    bytes.seekp(2 * pageSize + 64);
    bytes.write(std::string(256, '\x5a').data(), 256);
}

const DamagedStore damagedStores[] = {
    {"RandomBytes",
     [](const fs::path& file) {
         std::mt19937 random(7);
         std::string bytes(8192, '\0');
         for (char& c : bytes)
             c = char(random());
         writeBytes(file, bytes);
     },
     "not a database"},
    {"TextFile", [](const fs::path& file) { writeBytes(file, "Coins=50\n"); }, "not a database"},
    {"CorruptTablePage", corruptATablePage, "integrity"},
};

void PrintTo(const DamagedStore& store, std::ostream* out) {
    *out << store.name;
}

class DamagedStores : public StoreFiles, public ::testing::WithParamInterface<DamagedStore> {};

INSTANTIATE_TEST_SUITE_P(Cases, DamagedStores, ::testing::ValuesIn(damagedStores),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(DamagedStores, AreMovedAsideWithOneWarningAndTheGameStartsEmpty) {
    GetParam().make(file_);
    // A fatal assertion inside a helper ends just that helper, so the test has to check for one
    // and stop by itself.
    ASSERT_FALSE(HasFatalFailure());
    // Opening moves the file, so its bytes are read now for the comparison with the copy below.
    const std::string damagedBytes = readBytes(file_);
    Log::clear();

    {
        Prefs prefs = Prefs::openFile(file_);
        EXPECT_TRUE(prefs.isPersistent());
        EXPECT_TRUE(prefs.entries().empty());
        EXPECT_EQ(prefs.getInt("Coins"), 0);
        prefs.setInt("Initialization", 1);
    }

    std::vector<fs::path> copies = damagedCopies(dir_.path());
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(readBytes(copies[0]), damagedBytes) << "the damaged file is kept as it was";
    // With a single warning in total, the three counts after it must describe the same line: it
    // names the file, the copy and the reason. The closing quote in the first fragment keeps the
    // path from matching the longer name of the copy.
    EXPECT_EQ(linesAt(LogLevel::Warning), 1u);
    EXPECT_EQ(linesAt(LogLevel::Warning, "\"" + file_.string() + "\""), 1u);
    EXPECT_EQ(linesAt(LogLevel::Warning, "\"" + copies[0].string() + "\""), 1u);
    EXPECT_EQ(linesAt(LogLevel::Warning, GetParam().reason), 1u) << Log::recent(1).at(0).text;
    EXPECT_EQ(linesAt(LogLevel::Error), 0u);

    Log::clear();
    EXPECT_EQ(Prefs::openFile(file_).getInt("Initialization"), 1) << "the new store is in use";
    EXPECT_EQ(linesAt(LogLevel::Warning), 0u);
}

TEST_F(StoreFiles, TheWriteAheadLogIsMovedWithTheDamagedFile) {
    writeBytes(file_, "not a store");
    // Left behind, this log would lie next to the new store under the name SQLite uses for that
    // store's own log.
    writeBytes(fs::path(file_.string() + "-wal"), "an old log");
    Prefs prefs = Prefs::openFile(file_);

    std::vector<fs::path> copies = damagedCopies(dir_.path());
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(readBytes(fs::path(copies[0].string() + "-wal")), "an old log");
    EXPECT_TRUE(prefs.entries().empty());
}

TEST_F(StoreFiles, ASecondDamageOnTheSameSecondGetsItsOwnName) {
    // The rounds follow each other directly, so a name built from the time in seconds can repeat.
    // If the second copy replaced the first, the count would be 1.
    for (int i = 0; i < 2; ++i) {
        writeBytes(file_, "not a store " + std::to_string(i));
        Prefs::openFile(file_);
    }
    EXPECT_EQ(damagedCopies(dir_.path()).size(), 2u);
}

// ---- Rows the game cannot read, and databases that are not a store of ours ----

using Entries = std::vector<std::pair<std::string, Prefs::Value>>;

struct BadRow {
    const char* name;
    const char* update;  // run on a store holding Coins = 5 and LightLife0 = 1.0
    const char* logLine; // the warning's text after the file name
    Entries held;        // what the game then holds
};

// Types are strict both ways: 1.5 is no int, and a stored integer 1 is no float. 4294967296 is
// 2^32, which would become 0 if cut to 32 bits. 1e300 is far above the largest float, about
// 3.4e38, and -9e999 is beyond even a double, so SQLite holds minus infinity. The untouched row is
// what stays.
const BadRow badRows[] = {
    {"IntKeyHoldingAReal",
     "UPDATE prefs SET value = 1.5 WHERE key = 'Coins'",
     "key \"Coins\" holds \"1.5\", which is not a 32-bit int",
     {{"LightLife0", 1.0f}}},
    {"IntKeyHoldingText",
     "UPDATE prefs SET value = 'lots' WHERE key = 'Coins'",
     "key \"Coins\" holds \"lots\", which is not a 32-bit int",
     {{"LightLife0", 1.0f}}},
    {"IntKeyBeyond32Bits",
     "UPDATE prefs SET value = 4294967296 WHERE key = 'Coins'",
     "key \"Coins\" holds \"4294967296\", which is out of the range of a 32-bit int",
     {{"LightLife0", 1.0f}}},
    {"FloatKeyHoldingText",
     "UPDATE prefs SET value = 'full' WHERE key = 'LightLife0'",
     "key \"LightLife0\" holds \"full\", which is not a 32-bit float",
     {{"Coins", 5}}},
    {"FloatKeyHoldingAnInteger",
     "UPDATE prefs SET value = 1 WHERE key = 'LightLife0'",
     "key \"LightLife0\" holds \"1\", which is not a 32-bit float",
     {{"Coins", 5}}},
    {"FloatKeyBeyond32Bits",
     "UPDATE prefs SET value = 1e300 WHERE key = 'LightLife0'",
     "key \"LightLife0\" holds \"1.0e+300\", which is out of the range of a 32-bit float",
     {{"Coins", 5}}},
    {"FloatKeyInfinite",
     "UPDATE prefs SET value = -9e999 WHERE key = 'LightLife0'",
     "key \"LightLife0\" holds \"-Inf\", which is out of the range of a 32-bit float",
     {{"Coins", 5}}},
};

void PrintTo(const BadRow& row, std::ostream* out) {
    *out << row.name;
}

class BadRows : public StoreFiles, public ::testing::WithParamInterface<BadRow> {};

INSTANTIATE_TEST_SUITE_P(Cases, BadRows, ::testing::ValuesIn(badRows),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(BadRows, AreDroppedAloneWithAWarningNamingTheKey) {
    storeWithCoins(file_);
    ASSERT_EQ(store_test::runSqlite(file_, GetParam().update), "");
    Log::clear();
    {
        Prefs prefs = Prefs::openFile(file_);
        EXPECT_TRUE(prefs.isPersistent());
        EXPECT_EQ(prefs.entries(), GetParam().held);
        EXPECT_EQ(prefs.saveProblem(), "");
    }
    EXPECT_EQ(linesAt(LogLevel::Warning), 1u);
    EXPECT_EQ(linesAt(LogLevel::Warning, file_.string() + ": " + GetParam().logLine), 1u)
        << Log::recent(1).at(0).text;
    EXPECT_EQ(linesAt(LogLevel::Error), 0u);
    EXPECT_TRUE(damagedCopies(dir_.path()).empty());

    // If the row were merely skipped on reading, this second open would warn again.
    Log::clear();
    EXPECT_EQ(Prefs::openFile(file_).entries(), GetParam().held) << "the row is gone from the file";
    EXPECT_EQ(linesAt(LogLevel::Warning), 0u);
}

struct ForeignDatabase {
    const char* name;
    const char* sql;
    const char* logLine; // a fragment of the error's text after the file name
};

// Both are sound SQLite files. The first holds an unknown table; the second has a prefs table, but
// its columns differ, so the table name alone must not be enough to accept it.
const ForeignDatabase foreignDatabases[] = {
    {"AnotherApplicationsDatabase",
     "CREATE TABLE scores (name TEXT, points INTEGER); INSERT INTO scores VALUES ('ann', 3);",
     "holds \"scores\", which is not part of a settings store"},
    {"SettingsTableOfAnotherLayout",
     "CREATE TABLE prefs (key TEXT PRIMARY KEY, value); INSERT INTO prefs VALUES ('Coins', 5);",
     "its \"prefs\" table has another layout"},
};

void PrintTo(const ForeignDatabase& database, std::ostream* out) {
    *out << database.name;
}

class ForeignDatabases : public StoreFiles, public ::testing::WithParamInterface<ForeignDatabase> {};

INSTANTIATE_TEST_SUITE_P(Cases, ForeignDatabases, ::testing::ValuesIn(foreignDatabases),
                         [](const auto& info) { return std::string(info.param.name); });

// A sound database of another layout may be a later version's store, or another program's file: neither may
// be moved or written over.
TEST_P(ForeignDatabases, AreLeftAsTheyAreWhileTheGameKeepsItsSettingsInMemory) {
    ASSERT_EQ(store_test::runSqlite(file_, GetParam().sql), "");
    const std::string before = readBytes(file_);
    Log::clear();
    {
        Prefs prefs = Prefs::openFile(file_);
        EXPECT_FALSE(prefs.isPersistent());
        EXPECT_TRUE(prefs.entries().empty());
        EXPECT_NE(prefs.saveProblem().find(GetParam().logLine), std::string::npos) << prefs.saveProblem();
        prefs.setInt("Coins", 7);
        prefs.flush();
        EXPECT_EQ(prefs.getInt("Coins"), 7);
    }
    EXPECT_EQ(linesAt(LogLevel::Error), 1u);
    EXPECT_EQ(linesAt(LogLevel::Error, file_.string() + ": " + GetParam().logLine), 1u);
    EXPECT_EQ(linesAt(LogLevel::Error, "left as it is; settings are kept in memory only"), 1u);
    EXPECT_EQ(readBytes(file_), before);
    EXPECT_TRUE(damagedCopies(dir_.path()).empty());
}

// ---- Unusable locations and failing saves ----

TEST_F(StoreFiles, AnUnusableFolderFallsBackToMemoryWithOneError) {
    // A regular file in place of a folder stops the folder from being created even for root, which
    // permission bits would not.
    writeBytes(dir_ / "blocker", "a file where the folder should be");
    Prefs prefs = Prefs::openFile(dir_ / "blocker" / "prefs.sqlite");
    EXPECT_FALSE(prefs.isPersistent());
    EXPECT_EQ(linesAt(LogLevel::Error), 1u);
    EXPECT_EQ(linesAt(LogLevel::Error, "blocker"), 1u);

    prefs.setInt("Coins", 50);
    prefs.flush();
    EXPECT_EQ(prefs.getInt("Coins"), 50);
    EXPECT_FALSE(prefs.hasPendingWrites());
    EXPECT_EQ(linesAt(LogLevel::Error), 1u);
}

// Makes every write to a regular file fail with EFBIG, as a full disk would, while it lives.
class FileSizeLimit {
public:
    // The signal is ignored before the limit drops, because SIGXFSZ would by default end the
    // process. Only the soft limit goes to 0, so the destructor may raise it again without
    // privileges. Both settings apply to the whole process, so keep the object's scope short.
    FileSizeLimit() {
        getrlimit(RLIMIT_FSIZE, &saved_);
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit none = saved_;
        none.rlim_cur = 0;
        setrlimit(RLIMIT_FSIZE, &none);
    }
    // The reverse order of the constructor: the limit is lifted while the signal is still ignored,
    // so no write can meet the limit with the default action back in place.
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previousHandler_);
    }

private:
    rlimit saved_{};
    void (*previousHandler_)(int) = nullptr;
};

// Two saves fail and the writes pile up: Coins = 100 and LightLife0 = 0.5, then Lights = 2. Once
// the limit is gone a plain flush, with no new write, has to store the three of them.
TEST_F(StoreFiles, AFailedSaveKeepsEveryWriteAndTheNextSaveWritesThem) {
    Prefs prefs = Prefs::openFile(file_);
    prefs.setInt("Coins", 50);
    prefs.flush();
    {
        FileSizeLimit diskFull;
        prefs.setInt("Coins", 100);
        prefs.setFloat("LightLife0", 0.5f);
        prefs.flush();
        EXPECT_TRUE(prefs.hasPendingWrites());
        prefs.setInt("Lights", 2);
        prefs.flush();
        EXPECT_TRUE(prefs.hasPendingWrites());
    }
    EXPECT_EQ(linesAt(LogLevel::Error), 1u) << "one error per run of failures, not one per frame";
    EXPECT_EQ(linesAt(LogLevel::Error, file_.string()), 1u);
    EXPECT_EQ(prefs.getInt("Coins"), 100);

    prefs.flush();
    EXPECT_FALSE(prefs.hasPendingWrites());
    Prefs reopened = Prefs::openFile(file_);
    EXPECT_EQ(reopened.getInt("Coins"), 100);
    EXPECT_EQ(reopened.getFloat("LightLife0"), 0.5f);
    EXPECT_EQ(reopened.getInt("Lights"), 2);
}

TEST_F(StoreFiles, AStoreRemovedWhileRunningIsWrittenAgainInFull) {
    Prefs prefs = Prefs::openFile(file_);
    prefs.setInt("Initialization", 1);
    prefs.setInt("Coins", 50);
    prefs.flush();
    // On Linux an open file that is removed lives on without a name, so saves could go on into a
    // file that no path leads to. remove() returns false for a file that is not there, so a
    // missing -wal or -shm does no harm.
    for (const char* suffix : {"", "-wal", "-shm"})
        fs::remove(file_.string() + suffix);

    prefs.setInt("Coins", 60);
    prefs.flush();
    EXPECT_EQ(linesAt(LogLevel::Error, "removed"), 1u);
    EXPECT_EQ(prefs.getInt("Coins"), 60);
    // Pending writes are checked after this second flush, not after the first. Initialization was
    // saved before the removal, so it can return only from the values held in memory.
    prefs.flush();
    EXPECT_FALSE(prefs.hasPendingWrites());

    Prefs reopened = Prefs::openFile(file_);
    EXPECT_EQ(reopened.getInt("Initialization"), 1) << "values saved before the removal are written again";
    EXPECT_EQ(reopened.getInt("Coins"), 60);
}

// ---- Saves that fail: a full disk, a read-only file, another process's lock ----

using Fault = store_test::FaultyDisk::Fault;
using namespace std::chrono_literals;

class FailingSaves : public StoreFiles {
protected:
    store_test::FaultyDisk disk_;
};

TEST_F(FailingSaves, AFullDiskKeepsTheWritesPendingWithOneErrorAndSaysWhyUntilASaveWorks) {
    Prefs prefs = Prefs::openFile(file_);
    prefs.setInt("Coins", 50);
    prefs.flush();
    disk_.fail(Fault::Full);
    prefs.setInt("Coins", 100);
    for (int frame = 0; frame < 3; ++frame)
        prefs.flush();
    EXPECT_TRUE(prefs.hasPendingWrites());
    EXPECT_EQ(prefs.getInt("Coins"), 100);
    EXPECT_NE(prefs.saveProblem().find(file_.string()), std::string::npos);
    EXPECT_NE(prefs.saveProblem().find("(database or disk is full)"), std::string::npos)
        << prefs.saveProblem();
    EXPECT_EQ(linesAt(LogLevel::Error), 1u);
    EXPECT_EQ(linesAt(LogLevel::Error, "could not save (" + prefs.saveProblem() + ")"), 1u);

    disk_.fail(Fault::None);
    // Clearing the fault is enough: the write of 100 is still pending, so the next flush stores
    // it, empties saveProblem() and logs one line that saving works again.
    prefs.flush();
    EXPECT_FALSE(prefs.hasPendingWrites());
    EXPECT_EQ(prefs.saveProblem(), "");
    EXPECT_EQ(linesAt(LogLevel::Info, "works again"), 1u);
    EXPECT_EQ(Prefs::openFile(file_).getInt("Coins"), 100);
}

TEST_F(FailingSaves, TheAnswerToFramesSaysASaveFailedUntilOneWorks) {
    engine::Engine engine;
    engine.setPrefs(Prefs::openFile(file_));
    // A step of 1/60 s is why one frame gives the time 0.016667 in the answer. That exact answer
    // also has no store field, which appears while saves fail.
    engine::Console console(engine, 1.0f / 60.0f);
    console.execute("prefs set Coins int 5");
    EXPECT_EQ(console.execute("frames 1"), R"({"ok":true,"frame":1,"time":0.016667})");

    disk_.fail(Fault::Full);
    console.execute("prefs set Coins int 6");
    const std::string failed = console.execute("frames 1");
    EXPECT_NE(failed.find(R"("store":"save failed: )" + file_.string() + ": "), std::string::npos) << failed;
    EXPECT_NE(failed.find("database or disk is full"), std::string::npos) << failed;
    EXPECT_NE(console.execute("seconds 0.1").find(R"("store":"save failed)"), std::string::npos)
        << "every answer says so while saves fail";

    disk_.fail(Fault::None);
    EXPECT_EQ(console.execute("frames 1").find("store"), std::string::npos);
    EXPECT_EQ(console.execute("prefs get Coins"), R"({"ok":true,"value":6})");
}

TEST_F(FailingSaves, AReadOnlyStoreIsReadAndTheWritesWaitInMemoryWithOneError) {
    storeWithCoins(file_);
    Log::clear();
    // The fault is set before the open, so the error comes from opening and gives the number of
    // values read, 2. The later flushes meet the same condition and must not log it again.
    disk_.fail(Fault::ReadOnlyFiles);
    Prefs prefs = Prefs::openFile(file_);
    EXPECT_EQ(prefs.entries(), (Entries{{"Coins", 5}, {"LightLife0", 1.0f}}));
    EXPECT_EQ(linesAt(LogLevel::Error), 1u);
    EXPECT_EQ(linesAt(LogLevel::Error, file_.string() + ": is read-only; read its 2 values"), 1u);

    prefs.setInt("Coins", 6);
    prefs.flush();
    prefs.flush();
    EXPECT_TRUE(prefs.hasPendingWrites());
    EXPECT_EQ(prefs.getInt("Coins"), 6);
    EXPECT_EQ(prefs.saveProblem(), file_.string() + ": is read-only");
    EXPECT_EQ(linesAt(LogLevel::Error), 1u) << "the failing saves add no error of their own";

    disk_.fail(Fault::None);
    prefs.flush();
    EXPECT_FALSE(prefs.hasPendingWrites());
    Prefs reopened = Prefs::openFile(file_);
    EXPECT_EQ(reopened.getInt("Coins"), 6);
    EXPECT_EQ(reopened.getFloat("LightLife0"), 1.0f);
}

TEST_F(StoreFiles, ASaveWaitsForAnotherProcessThatHoldsTheStoreBriefly) {
    Prefs prefs = Prefs::openFile(file_);
    prefs.setInt("Coins", 5);
    prefs.flush();
    // The lock lasts a third of the time a save will wait, so the flush is held up and then
    // succeeds. Without the check of held() the test could pass with no lock in place.
    store_test::SecondProcessLock lock(file_, Prefs::lockWait / 3);
    ASSERT_TRUE(lock.held());
    prefs.setInt("Coins", 6);
    prefs.flush();
    EXPECT_FALSE(prefs.hasPendingWrites()) << prefs.saveProblem();
    EXPECT_EQ(linesAt(LogLevel::Error), 0u);
}

TEST_F(StoreFiles, ALockHeldPastTheWaitFailsTheSaveAndTheNextSaveWritesEverything) {
    Prefs prefs = Prefs::openFile(file_);
    prefs.setInt("Coins", 5);
    prefs.flush();
    // The test needs this hold to be longer than Prefs::lockWait, so that the flush gives up while
    // the lock is still there; release() then ends it early.
    store_test::SecondProcessLock lock(file_, 60s);
    ASSERT_TRUE(lock.held());
    prefs.setInt("Coins", 6);
    const auto start = std::chrono::steady_clock::now();
    prefs.flush();
    const auto waited = std::chrono::steady_clock::now() - start;
    // A tenth is allowed for waits that end a little early; a flush that gave up at once would
    // fail here.
    EXPECT_GE(waited, Prefs::lockWait * 9 / 10);
    EXPECT_TRUE(prefs.hasPendingWrites());
    EXPECT_NE(prefs.saveProblem().find("database is locked"), std::string::npos) << prefs.saveProblem();
    EXPECT_EQ(linesAt(LogLevel::Error, "could not save"), 1u);

    lock.release();
    prefs.flush();
    EXPECT_FALSE(prefs.hasPendingWrites());
    EXPECT_EQ(Prefs::openFile(file_).getInt("Coins"), 6);
}

// ---- Where the store lives ----

class Environment {
public:
    // Copies the value, since the pointer from getenv may not stay valid after a later setenv.
    // Without a value, saved_ means the variable was not set, which differs from an empty string.
    // The name is kept as a pointer and must outlive the object.
    explicit Environment(const char* name) : name_(name) {
        if (const char* value = std::getenv(name)) saved_ = value;
    }
    ~Environment() {
        if (saved_)
            setenv(name_, saved_->c_str(), 1);
        else
            unsetenv(name_);
    }
    void set(const char* value) {
        if (value)
            setenv(name_, value, 1);
        else
            unsetenv(name_);
    }

private:
    const char* name_;
    std::optional<std::string> saved_;
};

TEST(PrefsLocation, FollowsTheXdgDataFolderElseHome) {
    struct Case {
        const char* xdgDataHome;
        const char* home;
        const char* expected;
    };
    // An absolute XDG_DATA_HOME wins over HOME. Unset, empty or relative, it is passed over for
    // .local/share under HOME, as the XDG rules ask. With neither variable set, a relative folder
    // name is left.
    const Case cases[] = {
        {"/data", "/home/ann", "/data/hushed-house"},
        {nullptr, "/home/ann", "/home/ann/.local/share/hushed-house"},
        {"", "/home/ann", "/home/ann/.local/share/hushed-house"},
        {"relative/data", "/home/ann", "/home/ann/.local/share/hushed-house"},
        {nullptr, nullptr, "hushed-house"},
    };
    Environment xdg("XDG_DATA_HOME");
    Environment home("HOME");
    for (const Case& c : cases) {
        xdg.set(c.xdgDataHome);
        home.set(c.home);
        EXPECT_EQ(Prefs::defaultDirectory(), fs::path(c.expected)) << c.expected;
    }
}

} // namespace
