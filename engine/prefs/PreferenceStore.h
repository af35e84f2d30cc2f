// Preferences: a typed key-value store (int, float, string) kept in one SQLite database file, with the
// platform's static PlayerPrefs facade over it. Schema, durability and recovery: docs/prefs.md.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/prefs/PreferenceValue.h"

namespace engine {

class PreferenceDatabase;

// Reads are served from an in-memory copy of every key. Writes change that copy at once and are kept
// pending until Commit(), which writes all of them to the file in one transaction. A key holds one type;
// reading it as another type gives the caller's default. Main thread only.
class PreferenceStore {
public:
    // Receives one line per problem (unreadable file, failed commit). Without one, problems go to stderr.
    using ErrorSink = std::function<void(const std::string&)>;

    // A store in memory only: nothing is read from or written to disk.
    PreferenceStore();
    // Opens the database at path, creating it and its folders when missing. Nothing is written to a file
    // before it is known to be a preference database. A file that is not a readable one is renamed,
    // untouched, to "<path>.corrupt-<UTC time>" and the store starts empty; another program's database
    // (no prefs table) is left alone and the store lives in a fresh file beside it; a file that can be read
    // but not written is read and the store keeps this run's writes in memory; a file that cannot be opened
    // at all is left alone and the store stays in memory for this run. Each case is reported.
    explicit PreferenceStore(const std::filesystem::path& path, ErrorSink onError = {});
    // Flushes what is still pending.
    ~PreferenceStore();

    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    int GetInt(const std::string& key, int defaultValue = 0) const;
    float GetFloat(const std::string& key, float defaultValue = 0.0f) const;
    std::string GetString(const std::string& key, const std::string& defaultValue = "") const;

    // Each setter replaces the key's value and type.
    void SetInt(const std::string& key, int value);
    void SetFloat(const std::string& key, float value);
    void SetString(const std::string& key, const std::string& value);

    bool HasKey(const std::string& key) const;
    void DeleteKey(const std::string& key);
    void DeleteAll();

    // Writes every pending change in one transaction, without waiting: while another process holds the
    // file's lock the commit fails at once, so a frame never stalls on it. On failure the problem is
    // reported (once until a commit succeeds again: "is busy" for a lock), the file keeps its last
    // committed state and the changes stay pending for the next call. Returns whether everything pending
    // is now on disk.
    bool Commit();
    // Commit, waiting up to two seconds for another process's lock: for quitting and pausing, when there
    // may be no later commit.
    bool Flush();
    bool HasPendingWrites() const;
    // False when the file could be read but not written: this run's writes stay in memory.
    bool Writable() const { return database_ != nullptr; }

    // The database file the values come from (beside the given one when that belongs to another
    // program); empty for a store in memory.
    const std::filesystem::path& Path() const { return path_; }

private:
    enum class Failing { No, Busy, Failed };

    template <typename T>
    T Get(const std::string& key, const T& defaultValue) const;
    bool Write(bool wait);
    void Set(const std::string& key, PreferenceValue value);
    void Report(const std::string& message) const;

    std::filesystem::path path_;
    ErrorSink onError_;
    std::unique_ptr<PreferenceDatabase> database_;  // null when the store lives in memory

    // State: every key, and what the file does not have yet.
    PreferenceMap values_;
    PreferenceChanges pending_;
    bool pendingClear_ = false;
    Failing failing_ = Failing::No;  // what was reported last, until a commit succeeds
    bool waitedInVain_ = false;      // the last flush waited for a busy file and still failed
};

}  // namespace engine
