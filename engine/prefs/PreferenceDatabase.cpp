#include "engine/prefs/PreferenceDatabase.h"

#include <sqlite3.h>

#include <cctype>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <limits>
#include <optional>
#include <system_error>

namespace engine {
namespace {

// The CHECK is written with OR: an IN list would build a temporary index for every row written.
constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS prefs ("
    "key TEXT PRIMARY KEY NOT NULL, "
    "kind TEXT NOT NULL CHECK (kind = 'int' OR kind = 'float' OR kind = 'string'), "
    "value)";
// Names in SQLite ignore case: a "PREFS" view would take the table's place too.
constexpr const char* kPrefsType = "SELECT type FROM sqlite_schema WHERE lower(name) = 'prefs'";
constexpr const char* kSelect = "SELECT key, kind, value FROM prefs";
constexpr const char* kUpsert =
    "INSERT INTO prefs (key, kind, value) VALUES (?1, ?2, ?3) "
    "ON CONFLICT (key) DO UPDATE SET kind = excluded.kind, value = excluded.value";
constexpr const char* kErase = "DELETE FROM prefs WHERE key = ?1";
constexpr const char* kClear = "DELETE FROM prefs";

// Opening, and a commit that may wait (at quit), wait this long for another process (for example an
// inspecting sqlite3 shell) to let go; a commit during play does not wait at all.
constexpr int kBusyTimeoutMs = 2000;

// Result codes that mean the file's content is not a usable preference database (as opposed to a file
// that cannot be reached: locked, unreadable permissions, I/O failure).
bool IsContentFault(int code) {
    switch (code & 0xff) {
        case SQLITE_ERROR:
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB:
        case SQLITE_FORMAT:
        case SQLITE_MISMATCH:
            return true;
        default:
            return false;
    }
}

// A text column as a string (embedded NULs kept); nothing for NULL.
std::optional<std::string> ColumnText(sqlite3_stmt* row, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    if (!text) {
        return std::nullopt;
    }
    return std::string(text, static_cast<size_t>(sqlite3_column_bytes(row, column)));
}

std::string Quoted(const std::filesystem::path& path) {
    return "'" + path.string() + "'";
}

std::string UtcStamp() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
    return text;
}

// Renames a bad database to "<file>.corrupt-<UTC time>" (with "-2", "-3"... when that name is taken), its
// journal files alongside under the matching names so that SQLite still pairs them with the backup, and
// so that a stale journal is never replayed into the fresh file. Returns the backup path, or empty with
// the reason in error.
std::filesystem::path MoveAside(const std::filesystem::path& path, std::string& error) {
    const std::string base = path.string() + ".corrupt-" + UtcStamp();
    std::filesystem::path backup = base;
    std::error_code ec;
    for (int n = 2;
         std::filesystem::exists(backup, ec) || std::filesystem::exists(backup.string() + "-wal", ec); ++n) {
        backup = base + "-" + std::to_string(n);
    }
    std::filesystem::rename(path, backup, ec);
    if (ec) {
        error = ec.message();
        return {};
    }
    for (const char* suffix : {"-wal", "-shm", "-journal"}) {
        const std::filesystem::path companion = path.string() + suffix;
        if (!std::filesystem::exists(companion, ec)) {
            continue;
        }
        std::filesystem::rename(companion, backup.string() + suffix, ec);
        if (ec) {
            std::filesystem::remove(companion, ec);
        }
    }
    return backup;
}

// "file:" URI of a path, read as it is on disk, ignoring locks and the write-ahead log: for a file in a
// folder where the log's shared-memory file cannot be made.
std::string ImmutableUri(const std::filesystem::path& path) {
    std::string uri = "file:";
    for (const unsigned char c : path.string()) {
        if (std::isalnum(c) || c == '/' || c == '.' || c == '_' || c == '-' || c == '~') {
            uri += static_cast<char>(c);
        } else {
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", c);
            uri += hex;
        }
    }
    return uri + "?immutable=1";
}

// Where the store lives when another program's database holds its place: "prefs.sqlite3" gives
// "prefs.game.sqlite3".
std::filesystem::path BesidePath(const std::filesystem::path& path) {
    return path.parent_path() / (path.stem().string() + ".game" + path.extension().string());
}

bool IsBusy(int code) {
    return (code & 0xff) == SQLITE_BUSY || (code & 0xff) == SQLITE_LOCKED;
}

const char* const kMemoryOnly = "; preferences are kept in memory only for this run.";

}  // namespace

PreferenceDatabase::Opened PreferenceDatabase::Open(const std::filesystem::path& path, const Report& report,
                                                    PreferenceMap& values) {
    return OpenAt(path, report, values, true);
}

PreferenceDatabase::Opened PreferenceDatabase::OpenAt(const std::filesystem::path& path, const Report& report,
                                                      PreferenceMap& values, bool mayGoBeside) {
    std::error_code ec;
    if (path.has_parent_path()) {
        std::filesystem::create_directories(path.parent_path(), ec);
        if (ec) {
            report("Preference store " + Quoted(path) + ": cannot create folder " +
                   Quoted(path.parent_path()) + " (" + ec.message() + ")" + kMemoryOnly);
            return {};
        }
    }

    // Nothing is written before the file is known to be ours (or empty, or moved aside).
    std::string error;
    const Kind kind = Probe(path, report, values, error);
    switch (kind) {
        case Kind::Unreachable:
            values.clear();
            report("Preference store " + Quoted(path) + " cannot be opened (" + error + ")" + kMemoryOnly);
            return {};
        case Kind::Foreign: {
            values.clear();
            if (!mayGoBeside) {
                report("Preference store " + Quoted(path) +
                       " is another program's database as well; it is left untouched" + kMemoryOnly);
                return {};
            }
            const std::filesystem::path beside = BesidePath(path);
            report("Preference store " + Quoted(path) +
                   " is another program's database (it has no prefs table); it is left untouched, and the "
                   "preferences are kept in " +
                   Quoted(beside) + " beside it.");
            return OpenAt(beside, report, values, false);
        }
        case Kind::Corrupt: {
            values.clear();
            std::string moveError;
            const std::filesystem::path backup = MoveAside(path, moveError);
            if (backup.empty()) {
                report("Preference store " + Quoted(path) + " is corrupt (" + error +
                       ") and could not be moved aside (" + moveError + ")" + kMemoryOnly);
                return {};
            }
            report("Preference store " + Quoted(path) + " is corrupt (" + error + "); moved it to " +
                   Quoted(backup) + " and started with an empty store.");
            break;
        }
        case Kind::Missing:
        case Kind::Empty:
        case Kind::Ours:
            break;
    }

    std::unique_ptr<PreferenceDatabase> database(new PreferenceDatabase());
    Fault fault = database->Connect(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    if (fault == Fault::None && sqlite3_db_readonly(database->db_, "main") == 1) {
        database->error_ = "the file is read-only";
        fault = Fault::Access;
    }
    if (fault == Fault::None) {
        fault = database->Configure();
    }
    if (fault == Fault::None) {
        fault = database->PrepareStatements();
    }
    if (fault == Fault::None && kind != Kind::Ours) {
        fault = database->Load(path, report, values);  // nothing, unless the file changed since the probe
    }
    if (fault == Fault::None) {
        return {std::move(database), path};
    }
    if (kind == Kind::Ours) {
        report("Preference store " + Quoted(path) + " can be read but not written (" + database->error_ +
               "); its values were read, and this run's changes are kept in memory only.");
        return {nullptr, path};
    }
    values.clear();
    report("Preference store " + Quoted(path) + " cannot be created (" + database->error_ + ")" +
           kMemoryOnly);
    return {};
}

PreferenceDatabase::Kind PreferenceDatabase::Probe(const std::filesystem::path& path, const Report& report,
                                                   PreferenceMap& values, std::string& error) {
    std::error_code ec;
    if (!std::filesystem::exists(path, ec) && !ec) {
        return Kind::Missing;
    }
    Kind kind = Kind::Unreachable;
    std::unique_ptr<PreferenceDatabase> probe(new PreferenceDatabase());
    Fault fault = probe->Connect(path, SQLITE_OPEN_READONLY);
    if (fault == Fault::None) {
        fault = probe->Classify(kind);
    }
    if (fault == Fault::Access && !IsBusy(probe->code_)) {
        // A read-only folder may not let SQLite make the write-ahead log's shared-memory file. (A file
        // locked by a writer is not read this way: without locks it could be read half written.)
        std::unique_ptr<PreferenceDatabase> frozen(new PreferenceDatabase());
        if (frozen->Connect(ImmutableUri(path), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI) == Fault::None &&
            frozen->Classify(kind) == Fault::None) {
            probe = std::move(frozen);
            fault = Fault::None;
        }
    }
    if (fault == Fault::None && kind == Kind::Ours) {
        fault = probe->Load(path, report, values);
    }
    error = probe->error_;
    switch (fault) {
        case Fault::None:
            return kind;
        case Fault::Content:
            return Kind::Corrupt;
        case Fault::Access:
            return Kind::Unreachable;
    }
    return Kind::Unreachable;
}

PreferenceDatabase::~PreferenceDatabase() {
    select_.reset();
    upsert_.reset();
    erase_.reset();
    clear_.reset();
    sqlite3_close_v2(db_);
}

void PreferenceDatabase::Finalize::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

PreferenceDatabase::Fault PreferenceDatabase::FaultOf(int code) {
    code_ = code;
    error_ = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(code);
    return IsContentFault(code) ? Fault::Content : Fault::Access;
}

PreferenceDatabase::Fault PreferenceDatabase::Connect(const std::filesystem::path& path, int flags) {
    const int rc = sqlite3_open_v2(path.c_str(), &db_, flags, nullptr);
    if (rc != SQLITE_OK) {
        return FaultOf(rc);
    }
    sqlite3_busy_timeout(db_, kBusyTimeoutMs);
    return Fault::None;
}

// Runs a statement and keeps the first column of its first row (nothing when there is no row).
PreferenceDatabase::Fault PreferenceDatabase::Query(const char* sql,
                                                    std::optional<std::string>& firstColumn) {
    sqlite3_stmt* raw = nullptr;
    int rc = sqlite3_prepare_v2(db_, sql, -1, &raw, nullptr);
    const Statement statement(raw);
    if (rc != SQLITE_OK) {
        return FaultOf(rc);
    }
    rc = sqlite3_step(raw);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) {
        return FaultOf(rc);
    }
    firstColumn = rc == SQLITE_ROW ? ColumnText(raw, 0) : std::nullopt;
    return Fault::None;
}

// What the file holds, read without writing: nothing yet, another program's tables, or a prefs table
// whose shape the statements accept in a file that passes SQLite's quick check.
PreferenceDatabase::Fault PreferenceDatabase::Classify(Kind& kind) {
    std::optional<std::string> count;
    if (const Fault fault = Query("SELECT count(*) FROM sqlite_schema", count); fault != Fault::None) {
        return fault;
    }
    if (count == "0") {
        kind = Kind::Empty;
        return Fault::None;
    }
    std::optional<std::string> type;
    if (const Fault fault = Query(kPrefsType, type); fault != Fault::None) {
        return fault;
    }
    if (!type) {
        kind = Kind::Foreign;
        return Fault::None;
    }
    if (type != "table") {
        error_ = "'prefs' is a " + *type + ", not a table";
        return Fault::Content;
    }
    std::optional<std::string> verdict;
    if (const Fault fault = Query("PRAGMA quick_check", verdict); fault != Fault::None) {
        return fault;
    }
    if (verdict != "ok") {
        error_ = "integrity check: " + verdict.value_or("no answer");
        return Fault::Content;
    }
    if (const Fault fault = PrepareStatements(); fault != Fault::None) {
        return fault;
    }
    kind = Kind::Ours;
    return Fault::None;
}

PreferenceDatabase::Fault PreferenceDatabase::PrepareStatements() {
    for (auto [sql, statement] : {std::pair{kSelect, &select_}, std::pair{kUpsert, &upsert_},
                                  std::pair{kErase, &erase_}, std::pair{kClear, &clear_}}) {
        if (*statement) {
            continue;
        }
        sqlite3_stmt* raw = nullptr;
        const int rc = sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
        statement->reset(raw);
        if (rc != SQLITE_OK) {
            return FaultOf(rc);
        }
    }
    return Fault::None;
}

// WAL: a commit is one append to the log, and a process killed at any point leaves every earlier commit
// readable. NORMAL sync keeps commits cheap; only a power loss can drop the latest ones. Where WAL is not
// available (a file system without shared memory) the rollback journal with full sync is as safe.
PreferenceDatabase::Fault PreferenceDatabase::Configure() {
    std::optional<std::string> mode;
    if (const Fault fault = Query("PRAGMA journal_mode = WAL", mode); fault != Fault::None) {
        return fault;
    }
    const char* sync = mode == "wal" ? "PRAGMA synchronous = NORMAL" : "PRAGMA synchronous = FULL";
    for (const char* sql : {sync, kCreateTable}) {
        if (const int rc = sqlite3_exec(db_, sql, nullptr, nullptr, nullptr); rc != SQLITE_OK) {
            return FaultOf(rc);
        }
    }
    return Fault::None;
}

PreferenceDatabase::Fault PreferenceDatabase::Load(const std::filesystem::path& path, const Report& report,
                                                   PreferenceMap& values) {
    int rc;
    while ((rc = sqlite3_step(select_.get())) == SQLITE_ROW) {
        LoadRow(path, report, values);
    }
    const Fault fault = rc == SQLITE_DONE ? Fault::None : FaultOf(rc);
    select_.reset();  // only needed once
    return fault;
}

// A row whose value does not fit its kind (only possible when the file was edited by hand) is reported
// and skipped; the next write of that key replaces it.
void PreferenceDatabase::LoadRow(const std::filesystem::path& path, const Report& report,
                                 PreferenceMap& values) {
    sqlite3_stmt* row = select_.get();
    std::optional<std::string> key = ColumnText(row, 0);
    const std::string kind = ColumnText(row, 1).value_or("");
    const int type = sqlite3_column_type(row, 2);
    if (!key) {
        report("Preference store " + Quoted(path) + ": a row without a key is ignored.");
        return;
    }
    if (kind == "int" && type == SQLITE_INTEGER) {
        const sqlite3_int64 value = sqlite3_column_int64(row, 2);
        if (value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max()) {
            values.insert_or_assign(std::move(*key), static_cast<int>(value));
            return;
        }
    } else if (kind == "float" && (type == SQLITE_FLOAT || type == SQLITE_INTEGER)) {
        values.insert_or_assign(std::move(*key), static_cast<float>(sqlite3_column_double(row, 2)));
        return;
    } else if (kind == "float" && type == SQLITE_NULL) {
        // SQLite stores a NaN as NULL.
        values.insert_or_assign(std::move(*key), std::numeric_limits<float>::quiet_NaN());
        return;
    } else if (kind == "string" && type == SQLITE_TEXT) {
        values.insert_or_assign(std::move(*key), *ColumnText(row, 2));
        return;
    }
    report("Preference store " + Quoted(path) + ": key '" + *key + "' holds a value that is not a valid '" +
           kind + "'; it reads as absent.");
}

std::string PreferenceDatabase::Step(sqlite3_stmt* statement) {
    const int rc = sqlite3_step(statement);
    std::string error = rc == SQLITE_DONE ? std::string() : std::string(sqlite3_errmsg(db_));
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return error;
}

PreferenceDatabase::WriteFault PreferenceDatabase::Write(bool clearAll, const PreferenceChanges& changes,
                                                         bool wait, std::string& error) {
    sqlite3_busy_timeout(db_, wait ? kBusyTimeoutMs : 0);
    int rc = sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        error = sqlite3_errmsg(db_);
        return IsBusy(rc) ? WriteFault::Busy : WriteFault::Failed;
    }
    error = clearAll ? Step(clear_.get()) : std::string();
    for (auto it = changes.begin(); error.empty() && it != changes.end(); ++it) {
        const auto& [key, value] = *it;
        sqlite3_stmt* statement = value ? upsert_.get() : erase_.get();
        sqlite3_bind_text64(statement, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
        if (value) {
            if (const int* i = std::get_if<int>(&*value)) {
                sqlite3_bind_text(statement, 2, "int", -1, SQLITE_STATIC);
                sqlite3_bind_int(statement, 3, *i);
            } else if (const float* f = std::get_if<float>(&*value)) {
                sqlite3_bind_text(statement, 2, "float", -1, SQLITE_STATIC);
                sqlite3_bind_double(statement, 3, static_cast<double>(*f));
            } else {
                const std::string& s = std::get<std::string>(*value);
                sqlite3_bind_text(statement, 2, "string", -1, SQLITE_STATIC);
                sqlite3_bind_text64(statement, 3, s.data(), s.size(), SQLITE_STATIC, SQLITE_UTF8);
            }
        }
        error = Step(statement);
    }
    bool busy = false;
    if (error.empty() && (rc = sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr)) != SQLITE_OK) {
        error = sqlite3_errmsg(db_);
        busy = IsBusy(rc);
    }
    if (!error.empty() && !sqlite3_get_autocommit(db_)) {
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    }
    return error.empty() ? WriteFault::None : busy ? WriteFault::Busy : WriteFault::Failed;
}

}  // namespace engine
