/*
 * Loads language files into id-to-text tables and looks texts up in them. The constructor fills
 * the English fallback table, and later loads replace the current table. LoadInto serves both
 * tables and skips the language loaded last, which one shared field records. GetText tries the
 * current table first, then the fallback.
 */
#include "game/core/localization/LocalizationManager.h"

#include <charconv>
#include <filesystem>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/data/ProblemLog.h"
#include "engine/data/Resources.h"
#include "engine/platform/Application.h"

namespace game {

using engine::SystemLanguage;

namespace {

// GetText returns a reference, so its empty result needs an object that outlives the call.
const std::string kEmpty;

// The id before the first space: an optional sign and decimal digits that fit an int.
std::optional<int> ParseId(std::string_view digits) {
    // std::from_chars accepts a minus but no plus, so the plus is removed here. The second check
    // keeps "+-5" from being read as -5.
    if (digits.starts_with('+')) {
        digits.remove_prefix(1);
        if (digits.starts_with('-'))
            return std::nullopt;
    }
    int id = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), id);
    // Requiring the whole input to be used rejects "12a". An empty id and one too large for an int
    // fail through the error code.
    if (error != std::errc() || end != digits.data() + digits.size())
        return std::nullopt;
    return id;
}

// A language without a file is a normal case: nothing is loaded and nothing logged.
std::optional<std::string> LoadTextResource(const std::string& name) {
    engine::ContentLibrary* library = engine::ContentLibrary::Current();
    if (!library || !std::filesystem::exists(library->TextPath(name)))
        return std::nullopt;
    const engine::TextAsset* asset = engine::Resources::Load<engine::TextAsset>(name);
    if (!asset)
        return std::nullopt;
    return asset->text();
}

}  // namespace

// The first call loads English, so a content library must be current by then; the fallback table
// is filled nowhere else.
LocalizationManager& LocalizationManager::Instance() {
    static LocalizationManager instance(LoadTextResource);
    return instance;
}

LocalizationManager::LocalizationManager(TextLoader loader) : loader_(std::move(loader)) {
    m_Database.reserve(128);
    m_DefaultDatabase.reserve(128);
    // Once English has loaded, Load("en") returns early and the current table stays empty, but
    // GetText still finds the English texts through the fallback.
    LoadInto(m_DefaultDatabase, DEFAULT_LANGUAGE);
}

void LocalizationManager::LoadSystemLanguage() {
    Load(LanguageCode(engine::Application::systemLanguage()));
}

void LocalizationManager::Load(const std::string& languageCode) {
    LoadInto(m_Database, languageCode);
}

void LocalizationManager::ReloadLanguage() {
    // Without this, LoadInto would return early when the device's language is the one already
    // loaded.
    m_CurrentLanguage.clear();
    LoadSystemLanguage();
}

// The reference points into a table and holds only until a load replaces that table, so copy the
// text to keep it longer.
const std::string& LocalizationManager::GetText(int id) const {
    if (id == 0)
        return kEmpty;
    if (const auto it = m_Database.find(id); it != m_Database.end() && !it->second.empty())
        return it->second;
    if (const auto it = m_DefaultDatabase.find(id); it != m_DefaultDatabase.end())
        return it->second;
    return kEmpty;
}

// The codes are parts of resource names, not ISO codes throughout: Japanese is "jp" and Spanish
// "esp". They must match the files under Texts.
std::string LocalizationManager::LanguageCode(SystemLanguage language) {
    switch (language) {
        case SystemLanguage::Chinese:
            return "cn";
        case SystemLanguage::Czech:
            return "cs";
        case SystemLanguage::French:
            return "fr";
        case SystemLanguage::German:
            return "de";
        case SystemLanguage::Italian:
            return "it";
        case SystemLanguage::Japanese:
            return "jp";
        case SystemLanguage::Korean:
            return "kr";
        case SystemLanguage::Portuguese:
            return "pt";
        case SystemLanguage::Russian:
            return "ru";
        case SystemLanguage::Spanish:
            return "esp";
        default:
            return DEFAULT_LANGUAGE;
    }
}

LocalizationManager::Table LocalizationManager::Parse(std::string_view text, const std::string& fileName) {
    Table table;
    // A UTF-8 byte order mark would otherwise become part of the first id and make that line fail.
    if (text.starts_with("\xEF\xBB\xBF"))
        text.remove_prefix(3);
    int lineNumber = 0;
    std::size_t start = 0;
    // Every good line is read; the warnings are bounded.
    engine::ProblemLog problems(fileName, engine::LogType::Warning);
    // A start equal to the size yields one last empty line, which is skipped; the next start lies
    // past the end and stops the loop.
    while (start <= text.size()) {
        // In "7 Hello", CR, LF, "8 Bye" the first line ends at index 7 and the next starts at 9. A
        // lone CR or LF also ends a line.
        std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos)
            end = text.size();
        const std::string_view line = text.substr(start, end - start);
        // Empty lines are counted too, so the numbers in warnings match the file.
        ++lineNumber;
        // A CR LF pair ends one line.
        start = end + ((end + 1 < text.size() && text[end] == '\r' && text[end + 1] == '\n') ? 2 : 1);
        if (line.empty())
            continue;

        // Only the first space separates, so "12 Hello world" gives id 12 and "Hello world". A
        // line that starts with a space has an empty id and is skipped.
        const std::size_t space = line.find(' ');
        const auto id = space == std::string_view::npos ? std::nullopt : ParseId(line.substr(0, space));
        if (!id) {
            problems.AddFormat("{0} line {1} is not a text id, a space and a text; skipped.", fileName,
                               lineNumber);
            continue;
        }
        if (!table.emplace(*id, std::string(line.substr(space + 1))).second) {
            problems.AddFormat("{0} line {1} repeats the text id {2}; the first text is kept.", fileName,
                               lineNumber, *id);
        }
    }
    return table;
}

void LocalizationManager::LoadInto(Table& table, const std::string& languageCode) {
    if (languageCode == m_CurrentLanguage)
        return;
    const std::string name = engine::Format("Texts/{0}", languageCode);
    const std::optional<std::string> text = loader_ ? loader_(name) : std::nullopt;
    // Updated even when the load fails, unlike the table and the current language, which then keep
    // their values.
    m_CurrentAsset = text ? name : std::string();
    if (!text)
        return;
    // The new table replaces the old one entirely. The language is recorded only after success, so
    // a language whose file was missing can be tried again.
    table = Parse(*text, name);
    m_CurrentLanguage = languageCode;
}

}  // namespace game
