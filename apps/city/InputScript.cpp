#include "apps/city/InputScript.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

#include "apps/city/LogicalButtons.h"
#include "engine/data/Json.h"
#include "engine/data/JsonText.h"

namespace city {
namespace {

using engine::Json;

std::string ButtonList() {
    std::string list;
    for (const auto& name : LogicalButtonNames())
        list += (list.empty() ? "" : ", ") + name;
    return list;
}

bool ReadNames(const Json& value, const std::string& where, std::vector<std::string>& out,
               std::string& error) {
    if (!value.is_array()) {
        error = where + ": expected a list of logical button names";
        return false;
    }
    for (const Json& item : value) {
        if (!item.is_string()) {
            error = where + ": expected a logical button name, found " + engine::JsonPreview(item);
            return false;
        }
        const std::string name = item.get<std::string>();
        if (!FindLogicalButton(name)) {
            error = where + ": '" + name + "' is not a logical button (" + ButtonList() + ")";
            return false;
        }
        out.push_back(name);
    }
    return true;
}

}  // namespace

std::optional<InputScript> InputScript::Parse(const std::string& json, const std::string& source,
                                              std::string& error) {
    const auto parsed = engine::ParseJsonText<Json>(json, error);
    if (!parsed) {
        error = source + ": " + error;
        return std::nullopt;
    }
    const Json& document = *parsed;
    if (!document.is_object() || !document.contains("steps") || !document["steps"].is_array()) {
        error = source + ": expected an object with a list of \"steps\"";
        return std::nullopt;
    }
    for (const auto& [key, value] : document.items()) {
        if (key != "steps") {
            error = source + ": unknown key '" + key + "'";
            return std::nullopt;
        }
    }
    InputScript script;
    int index = 0;
    for (const Json& entry : document["steps"]) {
        const std::string where = source + ": step " + std::to_string(index++);
        if (!entry.is_object()) {
            error = where + ": expected an object";
            return std::nullopt;
        }
        Step step;
        step.index = index - 1;
        bool timed = false;
        for (const auto& [key, value] : entry.items()) {
            if (key == "at") {
                if (!value.is_number() || !std::isfinite(value.get<double>()) || value.get<double>() < 0) {
                    error = where + ": 'at' must be a number of seconds, 0 or more";
                    return std::nullopt;
                }
                step.at = value.get<double>();
                timed = true;
            } else if (key == "press" || key == "hold" || key == "release") {
                auto& list = key == "press" ? step.press : key == "hold" ? step.hold : step.release;
                if (!ReadNames(value, where + ", '" + key + "'", list, error))
                    return std::nullopt;
            } else if (key == "axes") {
                if (!value.is_object()) {
                    error = where + ": 'axes' must map axis names to values from -1 to 1";
                    return std::nullopt;
                }
                for (const auto& [axis, amount] : value.items()) {
                    if (!IsLogicalAxis(axis)) {
                        error =
                            where + ": '" + axis +
                            "' is not a logical axis (HorizontalJoystick, VerticalJoystick, HorizontalLook, "
                            "VerticalLook)";
                        return std::nullopt;
                    }
                    if (!amount.is_number() || !(std::abs(amount.get<double>()) <= 1.0)) {
                        error = where + ", axis '" + axis + "': expected a number from -1 to 1";
                        return std::nullopt;
                    }
                    step.axes.emplace_back(axis, amount.get<float>());
                }
            } else if (key == "click") {
                if (!value.is_array() || !std::all_of(value.begin(), value.end(), [](const Json& item) {
                        return item.is_string() && !item.get<std::string>().empty();
                    })) {
                    error = where + ": 'click' must list paths of UI elements";
                    return std::nullopt;
                }
                for (const Json& item : value)
                    step.click.push_back(item.get<std::string>());
            } else {
                error = where + ": unknown key '" + key + "' (at, press, hold, release, axes, click)";
                return std::nullopt;
            }
        }
        if (!timed) {
            error = where + ": missing 'at'";
            return std::nullopt;
        }
        script.steps.push_back(std::move(step));
    }
    std::stable_sort(script.steps.begin(), script.steps.end(),
                     [](const Step& a, const Step& b) { return a.at < b.at; });
    return script;
}

std::optional<InputScript> InputScript::Load(const std::string& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = path + ": cannot be read";
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    return Parse(text.str(), path, error);
}

}  // namespace city
