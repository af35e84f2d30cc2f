#include "engine/prefs/PreferenceStore.h"

#include <iostream>
#include <utility>

#include "engine/prefs/PreferenceDatabase.h"

namespace engine {

PreferenceStore::PreferenceStore() = default;

PreferenceStore::PreferenceStore(const std::filesystem::path& path, ErrorSink onError)
    : onError_(std::move(onError)) {
    auto opened = PreferenceDatabase::Open(
        path, [this](const std::string& message) { Report(message); }, values_);
    database_ = std::move(opened.database);
    path_ = std::move(opened.path);
}

PreferenceStore::~PreferenceStore() {
    // A last try; it waits for a busy file unless a flush has just waited for it in vain (at quit).
    Write(!waitedInVain_);
}

template <typename T>
T PreferenceStore::Get(const std::string& key, const T& defaultValue) const {
    const auto it = values_.find(key);
    if (it == values_.end()) {
        return defaultValue;
    }
    const T* value = std::get_if<T>(&it->second);
    return value ? *value : defaultValue;
}

int PreferenceStore::GetInt(const std::string& key, int defaultValue) const {
    return Get(key, defaultValue);
}

float PreferenceStore::GetFloat(const std::string& key, float defaultValue) const {
    return Get(key, defaultValue);
}

std::string PreferenceStore::GetString(const std::string& key, const std::string& defaultValue) const {
    return Get(key, defaultValue);
}

void PreferenceStore::SetInt(const std::string& key, int value) {
    Set(key, value);
}

void PreferenceStore::SetFloat(const std::string& key, float value) {
    Set(key, value);
}

void PreferenceStore::SetString(const std::string& key, const std::string& value) {
    Set(key, value);
}

void PreferenceStore::Set(const std::string& key, PreferenceValue value) {
    if (database_) {
        pending_.insert_or_assign(key, value);
    }
    values_.insert_or_assign(key, std::move(value));
}

bool PreferenceStore::HasKey(const std::string& key) const {
    return values_.contains(key);
}

void PreferenceStore::DeleteKey(const std::string& key) {
    // Also pending when the key was not loaded, so that a row skipped as unreadable goes too.
    values_.erase(key);
    if (database_) {
        pending_.insert_or_assign(key, std::nullopt);
    }
}

void PreferenceStore::DeleteAll() {
    values_.clear();
    pending_.clear();
    pendingClear_ = database_ != nullptr;
}

bool PreferenceStore::Commit() {
    return Write(false);
}

bool PreferenceStore::Flush() {
    return Write(true);
}

bool PreferenceStore::Write(bool wait) {
    if (!HasPendingWrites()) {
        return true;
    }
    std::string error;
    const auto fault = database_->Write(pendingClear_, pending_, wait, error);
    if (fault == PreferenceDatabase::WriteFault::None) {
        pending_.clear();
        pendingClear_ = false;
        failing_ = Failing::No;
        waitedInVain_ = false;
        return true;
    }
    waitedInVain_ = wait && fault == PreferenceDatabase::WriteFault::Busy;
    const Failing failing = fault == PreferenceDatabase::WriteFault::Busy ? Failing::Busy : Failing::Failed;
    if (failing != failing_) {
        Report(failing == Failing::Busy
                   ? "Preference store '" + path_.string() +
                         "' is busy (another program holds its lock); the changes stay in memory and are "
                         "written once it is free."
                   : "Preference store '" + path_.string() + "': commit failed (" + error +
                         "); the changes stay pending and are retried at the next commit.");
    }
    failing_ = failing;
    return false;
}

bool PreferenceStore::HasPendingWrites() const {
    return pendingClear_ || !pending_.empty();
}

void PreferenceStore::Report(const std::string& message) const {
    if (onError_) {
        onError_(message);
    } else {
        std::cerr << message << '\n';
    }
}

}  // namespace engine
