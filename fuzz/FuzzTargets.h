// Fuzz targets: entry points that take arbitrary bytes as one of the inputs the game reads from outside
// (data files, animator controllers and clips, input settings and scripts, texts, saved values, the
// preference file, the navigation cache) and abort when the reader breaks a promise. libFuzzer drives them in
// the fuzz build (scripts/fuzz, scripts/test); every build replays their seeds and the kept crash cases
// (tests/fuzz).
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace fuzz {

struct Target {
    const char* name;
    void (*run)(const std::uint8_t* data, std::size_t size);
    // Shipped files that seed it: folders or files relative to the content folder (the example input
    // scripts are beside it).
    std::vector<std::string> seeds;
    // Writes seeds of its own into the folder, for inputs nothing ships (a preference file, a baked
    // mesh); null when the shipped files suffice.
    void (*makeSeeds)(const std::filesystem::path& folder) = nullptr;
};

const std::vector<Target>& Targets();
const Target* FindTarget(std::string_view name);

// The content folder: CITY_CONTENT when set, else "content".
std::filesystem::path ContentFolder();
// A scratch folder of this process for targets that need files, emptied by each call.
std::filesystem::path FreshScratchFolder();

// The bytes as text, with the console quiet (readers report problems on it, a fuzzer makes millions).
std::string QuietText(const std::uint8_t* data, std::size_t size);

// A broken promise: reported and aborted, so that the fuzzer keeps the input.
[[noreturn]] void Fail(const std::string& message);

void RunDataFile(const std::uint8_t* data, std::size_t size);
void RunAnimatorController(const std::uint8_t* data, std::size_t size);
void RunAnimationClip(const std::uint8_t* data, std::size_t size);
void RunInputSettings(const std::uint8_t* data, std::size_t size);
void RunTouchKeys(const std::uint8_t* data, std::size_t size);
void RunInputRecording(const std::uint8_t* data, std::size_t size);
void RunInputScript(const std::uint8_t* data, std::size_t size);
void RunLocalization(const std::uint8_t* data, std::size_t size);
void RunStringArray(const std::uint8_t* data, std::size_t size);
void RunMoreGames(const std::uint8_t* data, std::size_t size);
void RunSavedValues(const std::uint8_t* data, std::size_t size);
void RunPreferenceFile(const std::uint8_t* data, std::size_t size);
void RunNavigationCache(const std::uint8_t* data, std::size_t size);

void MakeInputSeeds(const std::filesystem::path& folder);
void MakeStringArraySeeds(const std::filesystem::path& folder);
void MakeMoreGamesSeeds(const std::filesystem::path& folder);
void MakeSavedValuesSeeds(const std::filesystem::path& folder);
void MakePreferenceFileSeeds(const std::filesystem::path& folder);
void MakeNavigationCacheSeeds(const std::filesystem::path& folder);

}  // namespace fuzz
