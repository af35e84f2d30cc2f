// The input readers: the project's input settings and touch key bindings, recorded input files and the
// app's input scripts.
#include <fstream>

#include "apps/city/InputScript.h"
#include "engine/input/InputRecording.h"
#include "engine/input/InputSettings.h"
#include "engine/touch/TouchKeyBindings.h"
#include "fuzz/FuzzTargets.h"

namespace fuzz {
void RunInputSettings(const std::uint8_t* data, std::size_t size) {
    engine::InputSettings::Parse(QuietText(data, size), "InputSettings.json");
}

void RunTouchKeys(const std::uint8_t* data, std::size_t size) {
    engine::TouchKeyBindings::Parse(QuietText(data, size), "TouchKeys.json");
}

void RunInputRecording(const std::uint8_t* data, std::size_t size) {
    if (auto recording = engine::InputRecording::Parse(QuietText(data, size), "recording.json")) {
        int last = -1;
        for (const auto& frame : recording->frames) {
            if (frame.index <= last)
                Fail("recording frames out of order");
            last = frame.index;
        }
        if (recording->length < last + 1)
            Fail("a recording shorter than its frames");
    }
}

void RunInputScript(const std::uint8_t* data, std::size_t size) {
    std::string error;
    if (auto script = city::InputScript::Parse(QuietText(data, size), "script.json", error)) {
        double at = 0.0;
        for (const auto& step : script->steps) {
            if (!(step.at >= at))
                Fail("script steps out of time order");
            at = step.at;
        }
    } else if (error.empty()) {
        Fail("a refused script without a message");
    } else if (error.size() > 4096) {
        Fail("an error message of " + std::to_string(error.size()) + " bytes");
    }
}

void MakeInputSeeds(const std::filesystem::path& folder) {
    std::ofstream(folder / "recording.json") << R"({"deltaTime": 0.02, "length": 5, "frames": [
        {"frame": 0, "events": [{"keyDown": "w"}, {"mouseMove": [10, 20]}]},
        {"frame": 2, "dt": 0.03, "events": [{"fingerDown": 0, "at": [100, 100]}, {"fingerUp": 0, "at": [1, 2]}]},
        {"frame": 3, "events": [{"keyUp": "w"}, {"scroll": [0, 1]}, {"fingerCancel": 1}]}]})";
    std::ofstream(folder / "script.json") << R"({"steps": [
        {"at": 0.5, "axes": {"VerticalJoystick": 1, "HorizontalLook": -0.5}},
        {"at": 3, "hold": ["RunFast"]}, {"at": 6, "press": ["Jump", "Attack"]},
        {"at": 8, "release": ["RunFast"], "axes": {"VerticalJoystick": 0}}]})";
}

}  // namespace fuzz
