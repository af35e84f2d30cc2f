#pragma once

// Private to engine_prefs: the SQLite file behind a PreferenceStore. Nothing outside the module
// includes this header.

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/prefs/PreferenceValue.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// One open preference database: table prefs(key, kind, value) in WAL mode. Opening looks at the file
// without writing to it first, then loads every row; writing applies a batch of changes in one
// transaction.
class PreferenceDatabase {
public:
    using Report = std::function<void(const std::string&)>;

    struct Opened {
        // Null when nothing can be written: the values (if any were read) live in memory only.
        std::unique_ptr<PreferenceDatabase> database;
        // The file the values were read from and are written to; beside the given one when that belongs
        // to another program; empty when none.
        std::filesystem::path path;
    };

    // Opens or creates the file and loads its rows into values, reporting anything unusual:
    // - a file that is not a readable preference database is moved aside (MoveAside), untouched, and a
    //   fresh one is created;
    // - another program's database (no prefs table at all) is left untouched and the store lives in a
    //   fresh file beside it ("<name>.game<extension>");
    // - a file that can be read but not written is read, and the store keeps its writes in memory;
    // - a file that cannot be opened at all leaves the store empty, in memory.
    static Opened Open(const std::filesystem::path& path, const Report& report, PreferenceMap& values);
    ~PreferenceDatabase();

    PreferenceDatabase(const PreferenceDatabase&) = delete;
    PreferenceDatabase& operator=(const PreferenceDatabase&) = delete;

    // How a failed write failed: another connection holds the write lock, or anything else (a full disk).
    enum class WriteFault { None, Busy, Failed };
    // Deletes every row first when clearAll is set, then applies changes; all in one transaction, rolled
    // back on failure. Without wait, a lock held by another connection fails the write at once instead of
    // waiting for it. The reason of a failure is in error.
    WriteFault Write(bool clearAll, const PreferenceChanges& changes, bool wait, std::string& error);

private:
    enum class Fault { None, Content, Access };
    // What a file holds, found without writing to it.
    enum class Kind { Missing, Empty, Ours, Foreign, Corrupt, Unreachable };
    struct Finalize {
        void operator()(sqlite3_stmt* statement) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, Finalize>;

    PreferenceDatabase() = default;
    static Opened OpenAt(const std::filesystem::path& path, const Report& report, PreferenceMap& values,
                         bool mayGoBeside);
    static Kind Probe(const std::filesystem::path& path, const Report& report, PreferenceMap& values,
                      std::string& error);
    // The steps of opening; each returns what kind of fault stopped it, with the reason in error_.
    Fault Connect(const std::filesystem::path& path, int flags);
    Fault Query(const char* sql, std::optional<std::string>& firstColumn);
    Fault Classify(Kind& kind);
    Fault PrepareStatements();
    Fault Configure();
    Fault Load(const std::filesystem::path& path, const Report& report, PreferenceMap& values);
    Fault FaultOf(int code);
    void LoadRow(const std::filesystem::path& path, const Report& report, PreferenceMap& values);
    std::string Step(sqlite3_stmt* statement);

    sqlite3* db_ = nullptr;
    Statement select_, upsert_, erase_, clear_;
    std::string error_;
    int code_ = 0;  // the SQLite result code of the last fault
};

}  // namespace engine
