/*
 * Checks the parsing of text files into tables from id to text, and the manager that loads them by
 * language and falls back to English. The manager gets its files through a loader function, which
 * the fixture serves from a map while noting each requested name. Tests can thus change the files,
 * leave one out, and check what was loaded and in which order. Parsing is static and is tested
 * directly, with its warnings read from the captured log.
 */
#include "game/core/localization/LocalizationManager.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/platform/Application.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::LogType;
using engine::SystemLanguage;
using game::LocalizationManager;

class LocalizationTest : public test_support::EngineTest {
protected:
    // A manager over the files of `files`, counting the loads.
    LocalizationManager Make() {
        // The loader captures the fixture, so a manager must not outlive it. An empty optional
        // tells the manager that the file is missing.
        return LocalizationManager([this](const std::string& name) -> std::optional<std::string> {
            // Noted before the lookup, so requests for missing files show up in loads as well.
            loads.push_back(name);
            const auto it = files.find(name);
            if (it == files.end())
                return std::nullopt;
            return it->second;
        });
    }

    // The Spanish file has gaps on purpose: 11 has an empty text, 12 is absent and the last line
    // is malformed. The double space in 10 belongs to the text and must survive.
    std::map<std::string, std::string> files = {
        {"Texts/en", "10 Hello world\n11 Good bye\n12 Only English\n"},
        {"Texts/esp", "10 Hola  mundo\n\n11 \ntwo words\n"},
    };
    std::vector<std::string> loads;
};

TEST_F(LocalizationTest, ParsesIdSpaceTextLines) {
    const auto table = LocalizationManager::Parse("10 two words\n\n11 \ntwo words", "Texts/xx");
    EXPECT_EQ(table, (LocalizationManager::Table{{10, "two words"}, {11, ""}}));
    EXPECT_EQ(log.Messages(LogType::Warning),
              std::vector<std::string>{"Texts/xx line 4 is not a text id, a space and a text; skipped."});
}

TEST_F(LocalizationTest, AnyMixOfLineEndsGivesTheSameTable) {
    const auto lf = LocalizationManager::Parse("1 a b\n2 c\n", "f");
    EXPECT_EQ(LocalizationManager::Parse("1 a b\r\n2 c\r\n", "f"), lf);
    // A lone carriage return ends a line too.
    EXPECT_EQ(LocalizationManager::Parse("1 a b\r2 c", "f"), lf);
    // A leading UTF-8 byte order mark is dropped, and blank lines made by mixed line ends cause no
    // warning.
    EXPECT_EQ(LocalizationManager::Parse("\xEF\xBB\xBF\r\n\n1 a b\n\r2 c", "f"), lf);
    EXPECT_EQ(log.Count(LogType::Warning), 0);
}

TEST_F(LocalizationTest, SkipsMalformedLinesNamingFileAndLine) {
    const auto table = LocalizationManager::Parse(
        "-5 minus\r\n+7 plus\r\n 8 leading space\r\n1a x\r\n99999999999 big\r\nnospace\r\n+-3 x\r\n7 "
        "again\r\n",
        "Texts/de");
    EXPECT_EQ(table, (LocalizationManager::Table{{-5, "minus"}, {7, "plus"}}));
    EXPECT_EQ(log.Messages(LogType::Warning),
              (std::vector<std::string>{"Texts/de line 3 is not a text id, a space and a text; skipped.",
                                        "Texts/de line 4 is not a text id, a space and a text; skipped.",
                                        "Texts/de line 5 is not a text id, a space and a text; skipped.",
                                        "Texts/de line 6 is not a text id, a space and a text; skipped.",
                                        "Texts/de line 7 is not a text id, a space and a text; skipped.",
                                        "Texts/de line 8 repeats the text id 7; the first text is kept."}));
}

TEST_F(LocalizationTest, FallsBackToEnglishForMissingAndEmptyTexts) {
    LocalizationManager texts = Make();
    // English is available before any call to Load.
    EXPECT_EQ(texts.GetText(10), "Hello world");
    texts.Load("esp");
    EXPECT_EQ(texts.CurrentLanguage(), "esp");
    EXPECT_EQ(texts.GetText(10), "Hola  mundo");
    // The Spanish table does hold 11, but with an empty text, and that is treated like a missing
    // one. An id found in neither language gives an empty string.
    EXPECT_EQ(texts.GetText(11), "Good bye");
    EXPECT_EQ(texts.GetText(12), "Only English");
    EXPECT_EQ(texts.GetText(99), "");
}

TEST_F(LocalizationTest, IdZeroIsAlwaysEmpty) {
    // Replaced before the manager is made, so the English it reads really has a text for id 0,
    // which must still not be returned.
    files["Texts/en"] = "0 zero\n";
    LocalizationManager texts = Make();
    EXPECT_EQ(texts.GetText(0), "");
}

TEST_F(LocalizationTest, LoadsEachLanguageOnceAndKeepsTheTableWhenAFileIsMissing) {
    LocalizationManager texts = Make();
    texts.Load("en");  // already the language loaded last
    texts.Load("esp");
    texts.Load("esp");
    EXPECT_EQ(loads, (std::vector<std::string>{"Texts/en", "Texts/esp"}));
    texts.Load("pl");
    // After a failed load the language and its table stay as they were, while the asset name
    // becomes empty. The file was still asked for, as the last entry of loads shows.
    EXPECT_EQ(texts.CurrentLanguage(), "esp");
    EXPECT_EQ(texts.CurrentAsset(), "");
    EXPECT_EQ(texts.GetText(10), "Hola  mundo");
    EXPECT_EQ(loads.back(), "Texts/pl");
}

TEST_F(LocalizationTest, TheDeviceLanguageChoosesTheFile) {
    engine::Application::SetSystemLanguage(SystemLanguage::Spanish);
    LocalizationManager texts = Make();
    texts.LoadSystemLanguage();
    EXPECT_EQ(loads.back(), "Texts/esp");
    EXPECT_EQ(texts.GetText(10), "Hola  mundo");

    engine::Application::SetSystemLanguage(SystemLanguage::Polish);
    // The device language is read again at this call; changing it alone does not switch the texts.
    texts.ReloadLanguage();  // "en": English stays in force through the fallback
    EXPECT_EQ(texts.CurrentLanguage(), "en");
    EXPECT_EQ(texts.GetText(10), "Hello world");
}

TEST_F(LocalizationTest, LanguageCodes) {
    // Several codes are the game's own file names and not ISO codes, such as "esp", "jp", "kr" and
    // "cn". Chinese maps to "cn", but its simplified and traditional variants get "en", as do
    // Polish and Unknown.
    const std::vector<std::pair<SystemLanguage, std::string>> cases = {
        {SystemLanguage::Chinese, "cn"},
        {SystemLanguage::Czech, "cs"},
        {SystemLanguage::French, "fr"},
        {SystemLanguage::German, "de"},
        {SystemLanguage::Italian, "it"},
        {SystemLanguage::Japanese, "jp"},
        {SystemLanguage::Korean, "kr"},
        {SystemLanguage::Portuguese, "pt"},
        {SystemLanguage::Russian, "ru"},
        {SystemLanguage::Spanish, "esp"},
        {SystemLanguage::English, "en"},
        {SystemLanguage::Polish, "en"},
        {SystemLanguage::ChineseSimplified, "en"},
        {SystemLanguage::ChineseTraditional, "en"},
        {SystemLanguage::Unknown, "en"}};
    for (const auto& [language, code] : cases) {
        // The number of the language is printed on failure, because the codes alone do not tell
        // which of the "en" rows failed.
        EXPECT_EQ(LocalizationManager::LanguageCode(language), code) << static_cast<int>(language);
    }
}

}  // namespace
