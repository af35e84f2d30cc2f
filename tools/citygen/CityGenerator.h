// CityGenerator: the game's generated content files for a seed, made the same way every time: the character
// templates (Templates/Characters, Templates/Powers) and the menu scene (Scenes/Menu.json), the same for
// every seed, and the game scene "SmallCity (Simple)" (Scenes/SmallCity (Simple).json), last. Fields that
// keep their constructor's values are left out, so that a file lists what the generator chose.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace citygen {

struct GeneratedFile {
    std::string path;  // under the content folder
    std::string text;
};

class CityGenerator {
public:
    static constexpr std::int32_t DefaultSeed = 1;
    static constexpr const char* SceneName = "SmallCity (Simple)";

    // The files for the seed. The settings assets the scene refers to are read from the content folder;
    // false, with the problems in `error`, when they cannot be.
    static bool Generate(std::int32_t seed, const std::filesystem::path& content,
                         std::vector<GeneratedFile>& files, std::string& error);
    // Writes the files under the content folder; false, with `error`, when one cannot be written.
    static bool Write(const std::vector<GeneratedFile>& files, const std::filesystem::path& content,
                      std::string& error);
};

}  // namespace citygen
