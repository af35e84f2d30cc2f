#pragma once

#include <filesystem>
#include <string>

namespace engine {

// Where an application keeps its preferences by default, following the XDG convention:
// $XDG_DATA_HOME/<appName>/prefs.sqlite3, or ~/.local/share/<appName>/prefs.sqlite3 when XDG_DATA_HOME is
// unset, empty or relative. Without any home folder, <appName>/prefs.sqlite3 under the working folder.
std::filesystem::path DefaultPreferencePath(const std::string& appName);
// Where an application keeps data it can make again (baked meshes): $XDG_CACHE_HOME/<appName>, or
// ~/.cache/<appName> when XDG_CACHE_HOME is unset, empty or relative; <appName> under the working folder
// without any home folder.
std::filesystem::path DefaultCacheFolder(const std::string& appName);

}  // namespace engine
