#include "engine/prefs/PreferencePath.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

namespace engine {
namespace {

std::filesystem::path HomeFolder() {
    if (const char* home = std::getenv("HOME"); home && *home) {
        return home;
    }
    // No HOME (a bare service environment): ask the user database.
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_dir) {
        return found->pw_dir;
    }
    return {};
}

// The XDG folder named by the variable when it is absolute, else the default below the home folder.
std::filesystem::path XdgFolder(const char* variable, const std::filesystem::path& belowHome) {
    if (const char* xdg = std::getenv(variable); xdg && *xdg) {
        const std::filesystem::path path = xdg;
        if (path.is_absolute()) {
            return path;
        }
    }
    const std::filesystem::path home = HomeFolder();
    return home.empty() ? home : home / belowHome;
}

}  // namespace

std::filesystem::path DefaultPreferencePath(const std::string& appName) {
    return XdgFolder("XDG_DATA_HOME", std::filesystem::path(".local") / "share") / appName / "prefs.sqlite3";
}

std::filesystem::path DefaultCacheFolder(const std::string& appName) {
    return XdgFolder("XDG_CACHE_HOME", ".cache") / appName;
}

}  // namespace engine
