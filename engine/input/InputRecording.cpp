#include "engine/input/InputRecording.h"

#include <algorithm>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/data/JsonText.h"
#include "engine/data/ProblemLog.h"

namespace engine {
namespace {

using nlohmann::json;

json VectorJson(const Vector2& v) {
    return json::array({v.x, v.y});
}

bool ReadVector(const json& value, Vector2& out) {
    if (!value.is_array() || value.size() != 2)
        return false;
    const auto x = JsonFloat(value[0]);
    const auto y = JsonFloat(value[1]);
    if (!x || !y)
        return false;
    out = {*x, *y};
    return true;
}

json EventJson(const InputEvent& e) {
    using T = InputEvent::Type;
    switch (e.type) {
        case T::KeyDown:
            return {{"keyDown", KeyCodeName(e.key)}};
        case T::KeyUp:
            return {{"keyUp", KeyCodeName(e.key)}};
        case T::MouseMove:
            return {{"mouseMove", VectorJson(e.vector)}};
        case T::MouseDelta:
            return {{"mouseDelta", VectorJson(e.vector)}};
        case T::Scroll:
            return {{"scroll", VectorJson(e.vector)}};
        case T::FingerDown:
            return {{"fingerDown", e.finger}, {"at", VectorJson(e.vector)}};
        case T::FingerMove:
            return {{"fingerMove", e.finger}, {"at", VectorJson(e.vector)}};
        case T::FingerUp:
            return {{"fingerUp", e.finger}, {"at", VectorJson(e.vector)}};
        case T::FingerCancel:
            return {{"fingerCancel", e.finger}};
    }
    return {};
}

// Reads one event; logs and gives nothing when it cannot.
std::optional<InputEvent> ReadEvent(const json& value, const std::string& where, ProblemLog& problems) {
    using T = InputEvent::Type;
    if (!value.is_object()) {
        problems.AddFormat("{0}: an event must be an object", where);
        return std::nullopt;
    }
    for (const auto& [field, type] : {std::pair{"keyDown", T::KeyDown}, std::pair{"keyUp", T::KeyUp}}) {
        if (!value.contains(field))
            continue;
        const json& name = value[field];
        auto key = name.is_string() ? ParseKeyCode(name.get<std::string>()) : std::nullopt;
        if (!key) {
            problems.AddFormat("{0}: {1} {2} is not a key", where, field, JsonPreview(name));
            return std::nullopt;
        }
        InputEvent e;
        e.type = type;
        e.key = *key;
        return e;
    }
    for (const auto& [field, type] :
         {std::pair{"mouseMove", T::MouseMove}, std::pair{"mouseDelta", T::MouseDelta},
          std::pair{"scroll", T::Scroll}}) {
        if (!value.contains(field))
            continue;
        InputEvent e;
        e.type = type;
        if (!ReadVector(value[field], e.vector)) {
            problems.AddFormat("{0}: {1} needs [x, y]", where, field);
            return std::nullopt;
        }
        return e;
    }
    for (const auto& [field, type] :
         {std::pair{"fingerDown", T::FingerDown}, std::pair{"fingerMove", T::FingerMove},
          std::pair{"fingerUp", T::FingerUp}, std::pair{"fingerCancel", T::FingerCancel}}) {
        if (!value.contains(field))
            continue;
        InputEvent e;
        e.type = type;
        const auto finger = JsonInt(value[field]);
        if (!finger) {
            problems.AddFormat("{0}: {1} needs a finger number", where, field);
            return std::nullopt;
        }
        e.finger = *finger;
        if (type != T::FingerCancel && !(value.contains("at") && ReadVector(value["at"], e.vector))) {
            problems.AddFormat("{0}: {1} needs \"at\": [x, y]", where, field);
            return std::nullopt;
        }
        return e;
    }
    problems.AddFormat("{0}: unknown event {1}", where, JsonPreview(value));
    return std::nullopt;
}

}  // namespace

const InputRecording::Frame* InputRecording::FindFrame(int index) const {
    auto it = std::lower_bound(frames.begin(), frames.end(), index,
                               [](const Frame& f, int i) { return f.index < i; });
    return it != frames.end() && it->index == index ? &*it : nullptr;
}

float InputRecording::DeltaTime(int index) const {
    const Frame* f = FindFrame(index);
    return f && f->deltaTime >= 0.0f ? f->deltaTime : deltaTime;
}

std::string InputRecording::ToJson() const {
    json doc;
    doc["deltaTime"] = deltaTime;
    doc["length"] = length;
    json list = json::array();
    for (const Frame& f : frames) {
        json entry;
        entry["frame"] = f.index;
        if (f.deltaTime >= 0.0f)
            entry["dt"] = f.deltaTime;
        json events = json::array();
        for (const InputEvent& e : f.events)
            events.push_back(EventJson(e));
        if (!events.empty())
            entry["events"] = std::move(events);
        list.push_back(std::move(entry));
    }
    doc["frames"] = std::move(list);
    return doc.dump(1);
}

bool InputRecording::Save(const std::string& path) const {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << ToJson() << '\n';
    if (!file) {
        Debug::LogErrorFormat("Input recording {0}: cannot be written", path);
        return false;
    }
    return true;
}

std::optional<InputRecording> InputRecording::Parse(const std::string& text, const std::string& source) {
    std::string error;
    auto parsed = ParseJsonText<json>(text, error);
    if (!parsed || !parsed->is_object()) {
        Debug::LogErrorFormat("Input recording {0}: {1}", source, parsed ? "not a JSON object" : error);
        return std::nullopt;
    }
    const json& doc = *parsed;
    InputRecording recording;
    if (auto it = doc.find("deltaTime"); it != doc.end()) {
        const auto dt = JsonFloat(*it);
        if (!dt || *dt < 0.0f) {
            Debug::LogErrorFormat("Input recording {0}: deltaTime must be a number of seconds", source);
            return std::nullopt;
        }
        recording.deltaTime = *dt;
    }
    const auto framesAt = doc.find("frames");
    const json noFrames = json::array();
    const json& frames = framesAt == doc.end() ? noFrames : *framesAt;
    if (!frames.is_array()) {
        Debug::LogErrorFormat("Input recording {0}: frames must be a list", source);
        return std::nullopt;
    }
    ProblemLog problems("Input recording " + source);
    for (size_t i = 0; i < frames.size() && !problems.Hopeless(); ++i) {
        const json& entry = frames[i];
        // Below the largest int, so that the length after the last frame is one too.
        const auto index =
            entry.is_object() && entry.contains("frame") ? JsonInt(entry["frame"]) : std::nullopt;
        if (!index || *index < 0 || *index == std::numeric_limits<int>::max()) {
            problems.AddFormat("Input recording {0}: entry {1} needs a frame number", source, i);
            continue;
        }
        Frame frame;
        frame.index = *index;
        const std::string where = Format("Input recording {0}, frame {1}", source, frame.index);
        if (entry.contains("dt")) {
            const auto dt = JsonFloat(entry["dt"]);
            if (dt && *dt >= 0.0f) {
                frame.deltaTime = *dt;
            } else {
                problems.AddFormat("{0}: dt must be a number of seconds", where);
            }
        }
        const auto eventsAt = entry.find("events");
        const json& events = eventsAt == entry.end() ? noFrames : *eventsAt;
        if (!events.is_array()) {
            problems.AddFormat("{0}: events must be a list", where);
            continue;
        }
        for (const json& e : events) {
            if (problems.Hopeless())
                break;
            if (auto event = ReadEvent(e, where, problems))
                frame.events.push_back(*event);
        }
        recording.frames.push_back(std::move(frame));
    }
    // Listed in any order; entries of the same frame are joined in file order.
    std::stable_sort(recording.frames.begin(), recording.frames.end(),
                     [](const Frame& a, const Frame& b) { return a.index < b.index; });
    std::vector<Frame> joined;
    for (Frame& f : recording.frames) {
        if (!joined.empty() && joined.back().index == f.index) {
            Frame& into = joined.back();
            into.events.insert(into.events.end(), f.events.begin(), f.events.end());
            if (f.deltaTime >= 0.0f)
                into.deltaTime = f.deltaTime;
        } else {
            joined.push_back(std::move(f));
        }
    }
    recording.frames = std::move(joined);
    const int listed = recording.frames.empty() ? 0 : recording.frames.back().index + 1;
    recording.length = listed;
    if (auto it = doc.find("length"); it != doc.end()) {
        if (const auto length = JsonInt(*it); length && *length >= listed) {
            recording.length = *length;
        } else {
            problems.AddFormat("Input recording {0}: length must be a whole number of at least {1}", source,
                               listed);
        }
    }
    return recording;
}

std::optional<InputRecording> InputRecording::Load(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        Debug::LogErrorFormat("Input recording {0}: cannot be read", path);
        return std::nullopt;
    }
    std::stringstream text;
    text << file.rdbuf();
    return Parse(text.str(), path);
}

}  // namespace engine
