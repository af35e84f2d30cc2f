// Input scripts: what a script holds, the message for a script that cannot be played, and the key events
// a script plays in the touch and keyboard control modes.
#include <gtest/gtest.h>

#include "apps/city/InputScript.h"
#include "apps/city/ScriptedInput.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/touch/TouchInput.h"
#include "game/core/input/InputUtils.h"
#include "tests/support/EngineTest.h"

namespace {

using city::InputScript;
using city::ScriptedInput;
using engine::KeyCode;

// The steps are written at 2, 0 and 1 seconds and must come back as 0, 1, 2, so a script's author
// may write them in whatever order reads best.
TEST(InputScript, StepsAreReadInTimeOrder) {
    std::string error;
    auto script = InputScript::Parse(R"({"steps": [
        {"at": 2, "release": ["RunFast"], "axes": {"VerticalJoystick": 0}},
        {"at": 0, "hold": ["RunFast"], "axes": {"VerticalJoystick": 1, "HorizontalLook": -0.5}},
        {"at": 1, "press": ["Jump", "Attack"]}]})",
                                     "walk.json", error);
    ASSERT_TRUE(script) << error;
    ASSERT_EQ(script->steps.size(), 3u);
    // The index keeps a step's place in the script, counted from 0: the step at 0 s was written
    // second, so after sorting it is first and still has index 1.
    EXPECT_EQ(script->steps[0].index, 1);
    EXPECT_EQ(script->steps[0].hold, std::vector<std::string>{"RunFast"});
    ASSERT_EQ(script->steps[0].axes.size(), 2u);
    // Axes keep the order they were written in; sorted by name, HorizontalLook would have come
    // before VerticalJoystick.
    EXPECT_EQ(script->steps[0].axes[1].first, "HorizontalLook");
    EXPECT_FLOAT_EQ(script->steps[0].axes[1].second, -0.5f);
    EXPECT_EQ(script->steps[1].press, (std::vector<std::string>{"Jump", "Attack"}));
    EXPECT_DOUBLE_EQ(script->steps[2].at, 2.0);
}

TEST(InputScript, AScriptThatCannotBePlayedNamesItsFileAndStep) {
    // Each pair is a script and its whole message, so a change of wording breaks the test. Columns
    // count from 1 and point at the offending token: 41 is the opening quote of the second "at",
    // 129 the first bracket past the 128 levels allowed. 1e400 is valid JSON but larger than a
    // double can hold.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"{",
         "s.json: syntax error: parse error at line 1, column 2: syntax error while parsing object key - "
         "unexpected end of input; expected string literal"},
        {R"({"steps": [{"at": 0, "press": ["Jump"], "at": 1}]})",
         "s.json: line 1, column 41: the key \"at\" appears twice in one object"},
        {R"({"steps": [{"at": 1e400}]})", "s.json: line 1, column 19: the number 1e400 is out of range"},
        {std::string(10000, '[') + std::string(10000, ']'),
         "s.json: line 1, column 129: lists and objects nested deeper than 128 levels"},
        {R"({"steps": [{"at": 0, "press": [[[[[[[[1]]]]]]]]}]})",
         "s.json: step 0, 'press': expected a logical button name, found a list of 1 item"},
        {"[]", "s.json: expected an object with a list of \"steps\""},
        {R"({"steps": [], "speed": 2})", "s.json: unknown key 'speed'"},
        {R"({"steps": [3]})", "s.json: step 0: expected an object"},
        {R"({"steps": [{"press": ["Jump"]}]})", "s.json: step 0: missing 'at'"},
        {R"({"steps": [{"at": 0}, {"at": -1}]})",
         "s.json: step 1: 'at' must be a number of seconds, 0 or more"},
        {R"({"steps": [{"at": 0, "hold": "Jump"}]})",
         "s.json: step 0, 'hold': expected a list of logical button names"},
        {R"({"steps": [{"at": 0, "axes": {"VerticalJoystick": 2}}]})",
         "s.json: step 0, axis 'VerticalJoystick': expected a number from -1 to 1"},
        {R"({"steps": [{"at": 0, "axes": {"Vertical": 1}}]})",
         "s.json: step 0: 'Vertical' is not a logical axis (HorizontalJoystick, VerticalJoystick, "
         "HorizontalLook, "
         "VerticalLook)"},
        {R"({"steps": [{"at": 0, "tap": ["Jump"]}]})",
         "s.json: step 0: unknown key 'tap' (at, press, hold, release, axes, click)"},
    };
    for (const auto& [json, message] : cases) {
        std::string error;
        EXPECT_FALSE(InputScript::Parse(json, "s.json", error)) << message;
        EXPECT_EQ(error, message);
    }
    std::string error;
    EXPECT_FALSE(InputScript::Parse(R"({"steps": [{"at": 0, "press": ["Jmp"]}]})", "s.json", error));
    // rfind from position 0 can match at the start alone, which makes this a prefix test: the list
    // of button names after Attack may change without breaking it.
    EXPECT_EQ(error.rfind("s.json: step 0, 'press': 'Jmp' is not a logical button (Attack, ", 0), 0u)
        << error;
}

// Gives the engine and the ScriptedInput under test the same key tables, so that a key the script
// plays is one the engine's own axes and buttons read back.
class ScriptedInputTest : public test_support::EngineTest {
protected:
    ScriptedInputTest() {
        // Negative keys come first, positive second: S pulls the stick to -1, W pushes it to 1.
        bindings.axes["VerticalJoystick"] = {{KeyCode::S}, {KeyCode::W}};
        bindings.axes["Horizontal"] = {{KeyCode::LeftArrow}, {KeyCode::RightArrow}};
        bindings.buttons["JumpButton"] = {KeyCode::Space};
        bindings.buttons["RunFastButton"] = {KeyCode::LeftShift};
        engine::TouchInput::SetKeyBindings(bindings);
        engine::InputAxis vertical;
        vertical.name = "Vertical";
        vertical.negativeButton = KeyCode::S;
        vertical.positiveButton = KeyCode::W;
        engine::InputAxis jump;
        jump.name = "Jump";
        jump.positiveButton = KeyCode::Space;
        engine::InputAxis look;
        look.name = "Mouse X";
        look.type = engine::AxisType::MouseMovement;
        // A sensitivity other than 1 shows whether a look value in a script survives the scaling
        // of mouse motion.
        look.sensitivity = 0.1f;
        settings.axes = {vertical, jump, look};
        engine::InputSystem::Of(runtime).SetSettings(settings);
    }
    InputScript Script(const std::string& json) {
        std::string error;
        auto script = InputScript::Parse(json, "s.json", error);
        EXPECT_TRUE(script) << error;
        // ASSERT cannot be used in a function that returns a value, so a script that fails to
        // parse is recorded as a failure and an empty one is returned instead of dereferencing
        // nothing.
        return script ? *script : InputScript();
    }
    // Feeds the script for the frame at `time` and runs that frame.
    void Frame(ScriptedInput& input, double time) {
        // The events must be fed before the step, or the frame would run without them. Script time
        // is the argument alone; the step is 0.02 s whatever the time passed.
        input.Feed(time, engine::InputSystem::Of(runtime));
        Step(0.02f);
    }
    engine::TouchKeyBindings bindings;
    engine::InputSettings settings;
};

TEST_F(ScriptedInputTest, TouchModePlaysTheOnScreenControlsKeys) {
    ScriptedInput input(game::ControlMode::Touch, settings, bindings);
    // Logical names differ from the binding names: Jump finds its key under JumpButton, and
    // HorizontalLook takes the arrows bound to Horizontal.
    EXPECT_EQ(input.ButtonKey("Jump"), KeyCode::Space);
    EXPECT_EQ(input.Axis("HorizontalLook").positive, KeyCode::RightArrow);
    std::string error;
    ASSERT_TRUE(input.Load(Script(R"({"steps": [{"at": 0, "axes": {"VerticalJoystick": 1}},
                                                 {"at": 0.04, "press": ["Jump"]},
                                                 {"at": 0.1, "axes": {"VerticalJoystick": -0.3}}]})"),
                           "s.json", error))
        << error;
    Frame(input, 0.0);
    EXPECT_EQ(engine::TouchInput::GetAxis("VerticalJoystick"), 1.0f);
    EXPECT_FALSE(engine::TouchInput::GetButton("JumpButton"));
    // No step is due here; the frame runs between the stick's step and the jump.
    Frame(input, 0.02);
    Frame(input, 0.04);
    EXPECT_TRUE(engine::TouchInput::GetButtonDown("JumpButton"));
    Frame(input, 0.06);
    EXPECT_FALSE(engine::TouchInput::GetButton("JumpButton"));  // a press lasts one frame
    Frame(input, 0.1);
    // Keys have no half way: -0.3 holds the negative key and reads as a full -1.
    EXPECT_EQ(engine::TouchInput::GetAxis("VerticalJoystick"), -1.0f);
    // Reversing the stick must also let go of W, held since time 0; with both keys down the axis
    // could not be trusted to read -1.
    EXPECT_FALSE(engine::Input::GetKey(KeyCode::W));
}

// The same logical names now go through the input settings: a hold lasts until its release step,
// and looking is mouse motion instead of arrow keys.
TEST_F(ScriptedInputTest, KeyboardModePlaysTheInputSettingsAndMouseMotion) {
    ScriptedInput input(game::ControlMode::Keyboard, settings, bindings);
    std::string error;
    ASSERT_TRUE(input.Load(Script(R"({"steps": [{"at": 0, "hold": ["Jump"], "axes": {"HorizontalLook": 0.5}},
                                                 {"at": 0.02, "release": ["Jump"], "axes": {"HorizontalLook": 0}}]})"),
                           "s.json", error))
        << error;
    Frame(input, 0.0);
    EXPECT_TRUE(engine::Input::GetButton("Jump"));
    // The script's value is the axis reading wanted, not raw motion: 0.5 comes back as 0.5 despite
    // the sensitivity of 0.1. The tolerance allows for float rounding.
    EXPECT_NEAR(engine::Input::GetAxis("Mouse X"), 0.5f, 1e-5f);
    Frame(input, 0.02);
    EXPECT_FALSE(engine::Input::GetButton("Jump"));
    EXPECT_EQ(engine::Input::GetAxis("Mouse X"), 0.0f);
}

// Grenade and HorizontalJoystick are valid logical names, so parsing accepts them; it is Load,
// knowing the mode's keys, that refuses them before a frame is played.
TEST_F(ScriptedInputTest, ANameWithoutAKeyInTheModeIsRefused) {
    ScriptedInput touch(game::ControlMode::Touch, settings, bindings);
    std::string error;
    EXPECT_FALSE(
        touch.Load(Script(R"({"steps": [{"at": 0}, {"at": 1, "press": ["Grenade"]}]})"), "s.json", error));
    // The empty step 0 is accepted, and the message names step 1, where the button is.
    EXPECT_EQ(error, "s.json: step 1: the logical button 'Grenade' has no key in the touch control mode");
    ScriptedInput keyboard(game::ControlMode::Keyboard, settings, bindings);
    // The settings hold Vertical, Jump and Mouse X, so nothing can move HorizontalJoystick. The
    // error string is reused from above, and the exact comparison also shows that Load replaces
    // its old text.
    EXPECT_FALSE(keyboard.Load(Script(R"({"steps": [{"at": 0, "axes": {"HorizontalJoystick": 1}}]})"),
                               "s.json", error));
    EXPECT_EQ(
        error,
        "s.json: step 0: the logical axis 'HorizontalJoystick' has no keys in the keyboard control mode");
}

}  // namespace
