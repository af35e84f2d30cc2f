#include "engine/input/InputSettings.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/data/JsonText.h"
#include "engine/data/ProblemLog.h"

namespace engine {
namespace {

using nlohmann::json;

KeyCode ReadKey(const json& entry, const char* field, const std::string& where, ProblemLog& problems) {
    auto it = entry.find(field);
    if (it == entry.end() || it->is_null())
        return KeyCode::None;
    if (!it->is_string()) {
        problems.AddFormat("{0}: {1} must be a key name", where, field);
        return KeyCode::None;
    }
    const std::string name = it->get<std::string>();
    if (name.empty())
        return KeyCode::None;
    if (auto key = ParseKeyCode(name))
        return *key;
    problems.AddFormat("{0}: {1} \"{2}\" is not a key", where, field, name);
    return KeyCode::None;
}

void ReadValue(const json& entry, const char* field, float& out, const std::string& where,
               ProblemLog& problems) {
    auto it = entry.find(field);
    if (it == entry.end())
        return;
    if (auto value = JsonFloat(*it)) {
        out = *value;
    } else {
        problems.AddFormat("{0}: {1} must be a number", where, field);
    }
}

void ReadValue(const json& entry, const char* field, bool& out, const std::string& where,
               ProblemLog& problems) {
    auto it = entry.find(field);
    if (it == entry.end())
        return;
    if (it->is_boolean()) {
        out = it->get<bool>();
    } else {
        problems.AddFormat("{0}: {1} must be true or false", where, field);
    }
}

std::optional<InputAxis> ReadAxis(const json& entry, const std::string& where, ProblemLog& problems) {
    if (!entry.is_object() || !entry.contains("name") || !entry["name"].is_string()) {
        problems.AddFormat("{0}: an axis needs a name", where);
        return std::nullopt;
    }
    InputAxis axis;
    axis.name = entry["name"].get<std::string>();
    const std::string at = where + " axis \"" + axis.name + "\"";
    axis.negativeButton = ReadKey(entry, "negativeButton", at, problems);
    axis.positiveButton = ReadKey(entry, "positiveButton", at, problems);
    axis.altNegativeButton = ReadKey(entry, "altNegativeButton", at, problems);
    axis.altPositiveButton = ReadKey(entry, "altPositiveButton", at, problems);
    ReadValue(entry, "gravity", axis.gravity, at, problems);
    ReadValue(entry, "dead", axis.dead, at, problems);
    ReadValue(entry, "sensitivity", axis.sensitivity, at, problems);
    ReadValue(entry, "snap", axis.snap, at, problems);
    ReadValue(entry, "invert", axis.invert, at, problems);
    if (auto it = entry.find("type"); it != entry.end()) {
        const std::string type = it->is_string() ? it->get<std::string>() : "";
        if (type == "KeyOrMouseButton") {
            axis.type = AxisType::KeyOrMouseButton;
        } else if (type == "MouseMovement") {
            axis.type = AxisType::MouseMovement;
        } else {
            problems.AddFormat("{0}: unknown type {1}", at, JsonPreview(*it));
            return std::nullopt;
        }
    }
    if (auto it = entry.find("axis"); it != entry.end()) {
        if (const auto n = JsonInt(*it); n && *n >= 0 && *n <= 2) {
            axis.axis = *n;
        } else if (*it == "X") {
            axis.axis = 0;
        } else if (*it == "Y") {
            axis.axis = 1;
        } else if (*it == "ScrollWheel") {
            axis.axis = 2;
        } else {
            problems.AddFormat("{0}: unknown axis {1}", at, JsonPreview(*it));
            return std::nullopt;
        }
    }
    return axis;
}

}  // namespace

std::optional<InputSettings> InputSettings::Parse(const std::string& text, const std::string& source) {
    std::string error;
    auto parsed = ParseJsonText<json>(text, error);
    if (!parsed) {
        Debug::LogErrorFormat("Input settings {0}: {1}", source, error);
        return std::nullopt;
    }
    const json& doc = *parsed;
    if (!doc.is_object() || !doc.contains("axes") || !doc["axes"].is_array()) {
        Debug::LogErrorFormat("Input settings {0}: expected an object with an \"axes\" list", source);
        return std::nullopt;
    }
    InputSettings settings;
    const json& axes = doc["axes"];
    ProblemLog problems("Input settings " + source);
    for (size_t i = 0; i < axes.size() && !problems.Hopeless(); ++i) {
        const std::string where = Format("Input settings {0}, entry {1}", source, i);
        if (auto axis = ReadAxis(axes[i], where, problems))
            settings.axes.push_back(std::move(*axis));
    }
    return settings;
}

std::optional<InputSettings> InputSettings::Load(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        Debug::LogErrorFormat("Input settings {0}: cannot be read", path);
        return std::nullopt;
    }
    std::stringstream text;
    text << file.rdbuf();
    return Parse(text.str(), path);
}

}  // namespace engine
