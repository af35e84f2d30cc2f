#include "fuzz/FuzzTargets.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "engine/core/Log.h"

namespace fuzz {

const std::vector<Target>& Targets() {
    static const std::vector<Target> targets = {
        {"data_file", RunDataFile, {"Scenes", "Templates", "Resources", "project.json", "scenes.json"}},
        {"animator_controller", RunAnimatorController, {"Animators"}},
        {"animation_clip", RunAnimationClip, {"Animators"}},
        {"input_settings", RunInputSettings, {"Input/InputSettings.json"}},
        {"touch_keys", RunTouchKeys, {"Input/TouchKeys.json"}},
        {"input_recording", RunInputRecording, {}, MakeInputSeeds},
        {"input_script", RunInputScript, {"../examples"}, MakeInputSeeds},
        {"localization", RunLocalization, {"Resources/Texts"}},
        {"string_array", RunStringArray, {}, MakeStringArraySeeds},
        {"more_games", RunMoreGames, {}, MakeMoreGamesSeeds},
        {"saved_values", RunSavedValues, {}, MakeSavedValuesSeeds},
        {"preference_file", RunPreferenceFile, {}, MakePreferenceFileSeeds},
        {"navigation_cache", RunNavigationCache, {}, MakeNavigationCacheSeeds},
    };
    return targets;
}

const Target* FindTarget(std::string_view name) {
    for (const Target& target : Targets())
        if (target.name == name)
            return &target;
    return nullptr;
}

std::filesystem::path ContentFolder() {
    const char* content = std::getenv("CITY_CONTENT");
    return content && *content ? content : "content";
}

std::filesystem::path FreshScratchFolder() {
    static const std::filesystem::path folder = [] {
        // Memory-backed when there is such a folder: targets that write files run often.
        const std::filesystem::path base =
            std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path();
        return base / ("city-fuzz-" + std::to_string(getpid()));
    }();
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
    std::filesystem::create_directories(folder, ec);
    return folder;
}

std::string QuietText(const std::uint8_t* data, std::size_t size) {
    engine::Debug::SetConsoleEnabled(false);
    return std::string(reinterpret_cast<const char*>(data), size);
}

void Fail(const std::string& message) {
    std::fprintf(stderr, "fuzz: %s\n", message.c_str());
    std::abort();
}

}  // namespace fuzz
