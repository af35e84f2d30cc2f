// Texts read from outside: localization tables, saved string arrays and the downloaded more-games list.
#include <fstream>

#include "fuzz/FuzzTargets.h"
#include "game/core/localization/LocalizationManager.h"
#include "game/core/saves/StringArrayFormat.h"
#include "game/core/startup/MoregameData.h"

namespace fuzz {
void RunLocalization(const std::uint8_t* data, std::size_t size) {
    game::LocalizationManager::Parse(QuietText(data, size), "Texts/fuzz");
}

void RunStringArray(const std::uint8_t* data, std::size_t size) {
    const std::string text = QuietText(data, size);
    const std::vector<std::string> strings = game::StringArrayFormat::Decode(text, "key");
    // What was read can be written again, and reads back the same.
    const auto written = game::StringArrayFormat::Encode(strings, "key");
    if (!written)
        Fail("a decoded string array cannot be encoded again");
    if (game::StringArrayFormat::Decode(*written, "key") != strings)
        Fail("a string array does not read back as it was written");
}

void RunMoreGames(const std::uint8_t* data, std::size_t size) {
    const std::string text = QuietText(data, size);
    game::ListMoregame::FromJson(text);
    game::ListMoregame::WholeNumber(text);
}

void MakeStringArraySeeds(const std::filesystem::path& folder) {
    std::ofstream(folder / "empty") << "Aw==|";
    std::ofstream(folder / "two") << "AwIB|abc";
    std::ofstream(folder / "wide") << *game::StringArrayFormat::Encode(
        {"caf\xc3\xa9", "\xf0\x9f\x90\x95", ""}, "key");
}

void MakeMoreGamesSeeds(const std::filesystem::path& folder) {
    std::ofstream(folder / "apps.json") << R"({"apps": [
        {"pkm": "com.example.one", "title": "One", "des": "The first", "icon": "https://example.com/1.png",
         "cover": "https://example.com/1c.png"},
        {"pkm": "com.example.two", "title": 2, "des": "", "icon": "", "cover": 3}, 7]})";
    std::ofstream(folder / "number") << " +42 ";
}

}  // namespace fuzz
