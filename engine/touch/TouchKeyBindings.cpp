#include "engine/touch/TouchKeyBindings.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/data/JsonText.h"
#include "engine/data/ProblemLog.h"

namespace engine {
namespace {

using nlohmann::json;

// One key name or a list of them.
std::vector<KeyCode> ReadKeys(const json& list, const std::string& where, ProblemLog& problems) {
    std::vector<KeyCode> keys;
    const auto read = [&](const json& item) {
        auto key = item.is_string() ? ParseKeyCode(item.get<std::string>()) : std::nullopt;
        if (key) {
            keys.push_back(*key);
        } else {
            problems.AddFormat("{0}: {1} is not a key", where, JsonPreview(item));
        }
    };
    if (!list.is_array()) {
        read(list);
        return keys;
    }
    for (const json& item : list) {
        if (problems.Hopeless())
            break;
        read(item);
    }
    return keys;
}

}  // namespace

std::optional<TouchKeyBindings> TouchKeyBindings::Parse(const std::string& text, const std::string& source) {
    std::string error;
    auto parsed = ParseJsonText<json>(text, error);
    if (!parsed || !parsed->is_object()) {
        Debug::LogErrorFormat("Touch key bindings {0}: {1}", source, parsed ? "not a JSON object" : error);
        return std::nullopt;
    }
    const json& doc = *parsed;
    const json none = json::object();
    const auto part = [&](const char* key) -> const json& {
        auto it = doc.find(key);
        return it == doc.end() ? none : *it;
    };
    TouchKeyBindings bindings;
    ProblemLog problems("Touch key bindings " + source);
    const json& axes = part("axes");
    if (axes.is_object()) {
        for (const auto& [name, entry] : axes.items()) {
            if (problems.Hopeless())
                break;
            const std::string where = Format("Touch key bindings {0}, axis \"{1}\"", source, name);
            if (!entry.is_object()) {
                problems.AddFormat("{0}: expected negative and positive keys", where);
                continue;
            }
            AxisKeys keys;
            if (entry.contains("negative"))
                keys.negative = ReadKeys(entry["negative"], where, problems);
            if (entry.contains("positive"))
                keys.positive = ReadKeys(entry["positive"], where, problems);
            bindings.axes[name] = std::move(keys);
        }
    } else {
        problems.AddFormat("Touch key bindings {0}: axes must be an object", source);
    }
    const json& buttons = part("buttons");
    if (buttons.is_object()) {
        for (const auto& [name, entry] : buttons.items()) {
            if (problems.Hopeless())
                break;
            bindings.buttons[name] =
                ReadKeys(entry, Format("Touch key bindings {0}, button \"{1}\"", source, name), problems);
        }
    } else {
        problems.AddFormat("Touch key bindings {0}: buttons must be an object", source);
    }
    return bindings;
}

std::optional<TouchKeyBindings> TouchKeyBindings::Load(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        Debug::LogErrorFormat("Touch key bindings {0}: cannot be read", path);
        return std::nullopt;
    }
    std::stringstream text;
    text << file.rdbuf();
    return Parse(text.str(), path);
}

}  // namespace engine
