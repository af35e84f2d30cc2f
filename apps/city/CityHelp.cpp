/*
 * Builds the help text from the option table and the lists of logical buttons and axes. The
 * version without arguments sets up a short-lived runtime, loads the input settings and key
 * bindings from the content folder and wraps them in a ScriptedInput, which it passes to the
 * version that does the writing. If either file cannot be loaded it passes null, and the names are
 * listed without keys.
 */
#include "apps/city/CityHelp.h"

#include <optional>

#include "apps/city/CityApp.h"
#include "apps/city/CityOptions.h"
#include "apps/city/LogicalButtons.h"
#include "apps/city/ScriptedInput.h"
#include "engine/core/Engine.h"
#include "engine/data/ContentLibrary.h"
#include "engine/data/ContentRoot.h"
#include "game/GameTypes.h"
#include "game/core/input/InputUtils.h"

#ifndef CITY_DEFAULT_CONTENT
#define CITY_DEFAULT_CONTENT "content"
#endif

namespace city {
namespace {

// Pads to the width and adds one more space, so text that is too long is not cut and still stands
// apart from the next column. At width 22, "--log FILE" gets 13 spaces and the next column starts
// after 23 characters.
std::string Padded(std::string text, size_t width) {
    if (text.size() < width)
        text.resize(width, ' ');
    return text + " ";
}

// Shows a dash for an unbound key, so the column is never blank.
std::string KeyName(engine::KeyCode key) {
    return key == engine::KeyCode::None ? std::string("-") : engine::KeyCodeName(key);
}

}  // namespace

std::string CityHelpText(const ScriptedInput* controls) {
    std::string text = CityOptions::Usage();
    text += std::string("\nRuns the game: the splash, the menu and the city \"") + CityApp::GameScene +
            "\", headless unless --window,\nand prints where the run ended.\n\nflags:\n";
    // A flag that takes no value has an empty value text; testing its first character avoids a
    // stray space after the name.
    for (const CityOptions::Flag& flag : CityOptions::Flags())
        text += "  " + Padded(std::string(flag.name) + (*flag.value ? " " : "") + flag.value, 22) +
                flag.meaning + "\n";

    text += "\nlogical buttons, for an input script's \"press\", \"hold\" and \"release\"";
    // Null controls change the heading and drop the key column here and in the axis list below.
    text += controls
                ? ";\nbeside each, the key that holds it in the " +
                      std::string(ControlModeName(controls->mode())) + " control mode (as in a window):\n"
                : "\n(the input settings could not be read, so no keys):\n";
    for (const std::string& name : LogicalButtonNames())
        text += "  " + (controls ? Padded(name, 22) + KeyName(controls->ButtonKey(name)) : name) + "\n";

    text += "\nlogical axes, for an input script's \"axes\" (-1 to 1; 0 lets go)";
    text += controls ? ";\nbeside each, its keys (negative / positive):\n" : ":\n";
    for (const std::string& name : LogicalAxisNames()) {
        std::string keys;
        if (controls) {
            const ScriptedInput::AxisKeys axis = controls->Axis(name);
            // An axis driven by the mouse has no pair of keys, so the mouse direction is named
            // instead: index 0 is X, any other is Y.
            keys = axis.mouse ? std::string(axis.mouseAxis == 0 ? "mouse X" : "mouse Y")
                              : KeyName(axis.negative) + " / " + KeyName(axis.positive);
        }
        text += "  " + (controls ? Padded(name, 22) + keys : name) + "\n";
    }
    text +=
        "\nExample scripts: examples/walk.json, examples/drive.json, examples/fight.json; the script\n"
        "format, the end summary and the exit codes: docs/city.md.\n";
    return text;
}

std::string CityHelpText() {
    // Console logging is off while the settings load, so that messages about unreadable files do
    // not mix with the help. It is switched on again before returning.
    engine::Debug::SetConsoleEnabled(false);
    engine::Runtime runtime;
    runtime.MakeCurrent();
    engine::SetDefaultContentRoot(CITY_DEFAULT_CONTENT);
    game::RegisterTypes();
    const auto root = engine::ContentLibrary::Of(runtime).root() / "Input";
    auto settings = engine::InputSettings::Load((root / "InputSettings.json").string());
    auto bindings = engine::TouchKeyBindings::Load((root / "TouchKeys.json").string());
    std::optional<ScriptedInput> controls;
    // Both files are needed to work out the keys, so one alone counts as none.
    if (settings && bindings)
        controls.emplace(game::InputUtils::ControlMode(), std::move(*settings), std::move(*bindings));
    // The text is finished while the runtime and the controls still exist; the returned string
    // does not depend on them.
    std::string text = CityHelpText(controls ? &*controls : nullptr);
    engine::Debug::SetConsoleEnabled(true);
    return text;
}

}  // namespace city
