// Texts by integer id in the current language, with English as the fallback. Each language is one text
// resource "Texts/<code>": one text per line as an id, a space and the text.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/platform/SystemLanguage.h"

namespace game {

class LocalizationManager {
public:
    static constexpr const char* DEFAULT_LANGUAGE = "en";

    // Gives the text of a resource by name, nothing when there is none.
    using TextLoader = std::function<std::optional<std::string>(const std::string& resourceName)>;
    using Table = std::unordered_map<int, std::string>;

    // The process-wide instance over the text resources, made on first use.
    static LocalizationManager& Instance();
    // A manager over the given resources; loads the English file at once.
    explicit LocalizationManager(TextLoader loader);

    // Loads the file of the device's language as the current table.
    void LoadSystemLanguage();
    // Loads the language's file as the current table; nothing when it is the language loaded last or has
    // no file.
    void Load(const std::string& languageCode);
    // Forgets the language loaded last, then loads the device's language.
    void ReloadLanguage();
    // The id's text: empty for id 0; the current language's text unless missing or empty, else English,
    // else empty.
    const std::string& GetText(int id) const;

    // The code of a device language ("en" for every language without a file of its own).
    static std::string LanguageCode(engine::SystemLanguage language);
    // The texts of a file. Lines without an id, a space and a text are skipped with a warning naming the
    // file and line; so is a repeated id (the first text stays).
    static Table Parse(std::string_view text, const std::string& fileName);

    const std::string& CurrentLanguage() const { return m_CurrentLanguage; }
    // The name of the text resource loaded last; empty when the one asked for last was missing.
    const std::string& CurrentAsset() const { return m_CurrentAsset; }

private:
    void LoadInto(Table& table, const std::string& languageCode);

    TextLoader loader_;
    Table m_Database;
    Table m_DefaultDatabase;
    std::string m_CurrentLanguage;
    std::string m_CurrentAsset;
};

}  // namespace game
