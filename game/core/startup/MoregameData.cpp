/*
 * Turns the plug-in's JSON text into a ListMoregame, keeping one slot per element of "apps" so
 * that indices stay valid. FromJson copies the five fields of an entry as text through FieldText,
 * and bad entries are collected in a ProblemLog instead of stopping the read. WholeNumber is the
 * separate step for a caller that needs a number out of such a text.
 */
#include "game/core/startup/MoregameData.h"

#include <charconv>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/data/JsonText.h"
#include "engine/data/ProblemLog.h"

namespace game {

using Json = nlohmann::json;
using engine::Debug;

namespace {

// Strings as they are; numbers as their text (a version number may come unquoted); anything else empty.
std::string FieldText(const Json& entry, const char* key) {
    // A missing key and a value of another kind, such as null or a list, both end as empty text,
    // so a caller cannot tell them apart. An unquoted 12 becomes "12".
    auto it = entry.find(key);
    if (it == entry.end())
        return {};
    if (it->is_string())
        return it->get<std::string>();
    if (it->is_number())
        return it->dump();
    return {};
}

}  // namespace

ListMoregame ListMoregame::FromJson(const std::string& text) {
    ListMoregame list;
    if (text.empty())
        return list;
    std::string error;
    const auto parsed = engine::ParseJsonText<Json>(text, error);
    if (!parsed) {
        Debug::LogError("More-games data is not valid JSON (" + error + "); no games are listed.");
        return list;
    }
    const Json& document = *parsed;
    if (!document.is_object() || !document.contains("apps") || !document["apps"].is_array()) {
        Debug::LogError("More-games data has no \"apps\" list; no games are listed.");
        return list;
    }
    const Json& apps = document["apps"];
    list.apps.reserve(apps.size());
    engine::ProblemLog problems("More-games data");
    for (size_t i = 0; i < apps.size(); ++i) {
        const Json& entry = apps[i];
        OneMoregame game;
        if (entry.is_object()) {
            game.pkm = FieldText(entry, "pkm");
            game.title = FieldText(entry, "title");
            game.des = FieldText(entry, "des");
            game.icon = FieldText(entry, "icon");
            game.cover = FieldText(entry, "cover");
        } else {
            problems.AddFormat("More-games entry {0} is not an object; it is left empty.", i);
        }
        // Pushed for a bad entry too: skipping it would move the later entries down by one index.
        list.apps.push_back(std::move(game));
    }
    return list;
}

std::optional<int> ListMoregame::WholeNumber(const std::string& text) {
    const size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos)
        return std::nullopt;
    const size_t last = text.find_last_not_of(" \t\r\n");
    const char* begin = text.data() + first;
    const char* end = text.data() + last + 1;
    // from_chars accepts no leading plus, so it is stepped over: "+12" gives 12. "+-5" keeps its
    // plus and is refused, as is a lone "+".
    if (*begin == '+' && end - begin > 1 && begin[1] != '-')
        ++begin;
    int value = 0;
    const auto [stop, error] = std::from_chars(begin, end, value);
    // The number must use up the whole trimmed text: " 12 " gives 12, while "12a", "1.5" and a
    // value too large for int give nothing.
    if (error != std::errc() || stop != end || begin == end)
        return std::nullopt;
    return value;
}

}  // namespace game
