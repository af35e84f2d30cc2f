#include <gtest/gtest.h>

#include "tests/engine/input/InputTestSupport.h"

using namespace engine;
using input_test::InputTest;

namespace {

TEST_F(InputTest, KeyAxesMoveTowardTheirTargetAtTheSensitivityAndFallBackWithGravity) {
    // Horizontal: sensitivity 3, gravity 3, snap; frames of 0.1 s.
    struct Case {
        std::vector<InputEvent> events;
        float value, raw;
    };
    const Case frames[] = {
        {{InputEvent::KeyDown(KeyCode::D)}, 0.3f, 1.0f},
        {{}, 0.6f, 1.0f},
        {{}, 0.9f, 1.0f},
        {{}, 1.0f, 1.0f},
        {{InputEvent::KeyUp(KeyCode::D)}, 0.7f, 0.0f},
        {{InputEvent::KeyDown(KeyCode::LeftArrow)}, -0.3f, -1.0f},  // snap: the opposite key starts from 0
        {{InputEvent::KeyDown(KeyCode::RightArrow)}, 0.0f, 0.0f},   // both directions cancel out: gravity
        {{InputEvent::KeyUp(KeyCode::LeftArrow)}, 0.3f, 1.0f},
    };
    int i = 0;
    for (const Case& c : frames) {
        for (const auto& e : c.events)
            input.Queue(e);
        Frame();
        EXPECT_NEAR(Input::GetAxis("Horizontal"), c.value, 1e-5f) << "frame " << i;
        EXPECT_EQ(Input::GetAxisRaw("Horizontal"), c.raw) << "frame " << i;
        ++i;
    }
}

TEST_F(InputTest, AnAxisWithoutSnapTurnsAroundGradually) {
    Frame({InputEvent::KeyDown(KeyCode::W)}, 0.25f);  // sensitivity 2
    EXPECT_FLOAT_EQ(Input::GetAxis("Vertical"), 0.5f);
    Frame({InputEvent::KeyUp(KeyCode::W), InputEvent::KeyDown(KeyCode::S)}, 0.125f);
    EXPECT_FLOAT_EQ(Input::GetAxis("Vertical"), 0.25f);
}

TEST_F(InputTest, ButtonsReadThePositiveKeysOfEveryEntryOfTheirName) {
    Frame({InputEvent::KeyDown(KeyCode::F)});  // the second "Fire1" entry
    EXPECT_TRUE(Input::GetButtonDown("Fire1"));
    EXPECT_TRUE(Input::GetButton("Fire1"));
    Frame({InputEvent::KeyDown(KeyCode::Mouse0)});  // another key of the same button while it is held
    EXPECT_TRUE(Input::GetButtonDown("Fire1"));
    Frame({InputEvent::KeyUp(KeyCode::F)});
    EXPECT_TRUE(Input::GetButtonUp("Fire1"));
    EXPECT_TRUE(Input::GetButton("Fire1"));
    Frame({InputEvent::KeyDown(KeyCode::A)});  // a negative key is no button press
    EXPECT_FALSE(Input::GetButton("Horizontal"));
    Frame({InputEvent::KeyDown(KeyCode::D)});
    EXPECT_TRUE(Input::GetButton("Horizontal"));
}

TEST_F(InputTest, UnknownNamesReadZeroAndAreReportedOnce) {
    Frame();
    EXPECT_EQ(Input::GetAxis("Jump"), 0.0f);
    EXPECT_FALSE(Input::GetButtonDown("Jump"));
    EXPECT_FALSE(Input::GetButton("StartShoping"));
    EXPECT_FALSE(Input::GetButton("StartShoping"));
    EXPECT_EQ(log.Count(LogType::Error, "Input Axis Jump is not set up"), 1);
    EXPECT_EQ(log.Count(LogType::Error, "Input Button StartShoping is not set up"), 1);
}

TEST(KeyCodeNames, DataSpellingsAndCodeNamesFindTheSameKeys) {
    const std::pair<const char*, KeyCode> cases[] = {
        {"W", KeyCode::W},
        {"w", KeyCode::W},
        {"left shift", KeyCode::LeftShift},
        {"LeftShift", KeyCode::LeftShift},
        {"left ctrl", KeyCode::LeftControl},
        {"mouse 0", KeyCode::Mouse0},
        {"Mouse1", KeyCode::Mouse1},
        {"up", KeyCode::UpArrow},
        {"space", KeyCode::Space},
        {"escape", KeyCode::Escape},
        {"1", KeyCode::Alpha1},
        {"[1]", KeyCode::Keypad1},
        {"f12", KeyCode::F12},
        {"page down", KeyCode::PageDown},
    };
    for (const auto& [name, key] : cases) {
        EXPECT_EQ(ParseKeyCode(name), key) << name;
        EXPECT_EQ(ParseKeyCode(KeyCodeName(key)), key) << KeyCodeName(key);
    }
    EXPECT_FALSE(ParseKeyCode("hyper"));
    EXPECT_FALSE(ParseKeyCode(""));
}

TEST(InputSettingsParse, BadEntriesAreLoggedAndSkippedTheRestIsKept) {
    LogCapture log;
    Debug::SetConsoleEnabled(false);
    auto settings = InputSettings::Parse(R"({"axes": [
        {"name": "Jump", "positiveButton": "space"},
        {"positiveButton": "x"},
        {"name": "Kick", "positiveButton": "hyper", "altPositiveButton": "k"},
        {"name": "Look", "type": "Joystick"},
        {"name": "Run", "positiveButton": "left shift", "sensitivity": "fast"}
    ]})",
                                         "Settings/Input.json");
    ASSERT_TRUE(settings);
    ASSERT_EQ(settings->axes.size(), 3u);
    EXPECT_EQ(settings->axes[0].positiveButton, KeyCode::Space);
    EXPECT_EQ(settings->axes[1].name, "Kick");
    EXPECT_EQ(settings->axes[1].positiveButton, KeyCode::None);
    EXPECT_EQ(settings->axes[1].altPositiveButton, KeyCode::K);
    EXPECT_EQ(settings->axes[2].sensitivity, 1.0f);
    EXPECT_EQ(
        log.Messages(LogType::Error),
        (std::vector<std::string>{
            "Input settings Settings/Input.json, entry 1: an axis needs a name",
            "Input settings Settings/Input.json, entry 2 axis \"Kick\": positiveButton \"hyper\" is not a "
            "key",
            "Input settings Settings/Input.json, entry 3 axis \"Look\": unknown type \"Joystick\"",
            "Input settings Settings/Input.json, entry 4 axis \"Run\": sensitivity must be a number"}));
}

TEST(InputSettingsParse, ABrokenDocumentGivesNothing) {
    LogCapture log;
    Debug::SetConsoleEnabled(false);
    EXPECT_FALSE(InputSettings::Parse("{\"axes\": [", "a.json"));
    EXPECT_FALSE(InputSettings::Parse("[]", "b.json"));
    EXPECT_FALSE(InputSettings::Load("/nonexistent/input.json"));
    EXPECT_EQ(
        log.Messages(LogType::Error),
        (std::vector<std::string>{"Input settings a.json: syntax error: parse error at line 1, column 11: "
                                  "syntax error while parsing value - unexpected end of input; expected "
                                  "'[', '{', or a literal",
                                  "Input settings b.json: expected an object with an \"axes\" list",
                                  "Input settings /nonexistent/input.json: cannot be read"}));
}

// What a careless or hostile file holds is refused with its place, or read with its problems bounded.
TEST(InputSettingsParse, HostileDocumentsAreRefusedOrBounded) {
    LogCapture log;
    Debug::SetConsoleEnabled(false);
    EXPECT_FALSE(InputSettings::Parse(
        R"({"axes": [{"name": "Jump", "gravity": )" + std::string(5000, '[') + std::string(5000, ']') + "}]}",
        "deep.json"));
    EXPECT_FALSE(InputSettings::Parse(R"({"axes": [{"name": "Jump", "gravity": 1e400}]})", "huge.json"));
    auto settings = InputSettings::Parse(
        R"({"axes": [{"name": "Jump", "gravity": 1e300, "axis": 4294967297}]})", "large.json");
    ASSERT_TRUE(settings);
    std::string many = R"({"axes": [)";
    for (int i = 0; i < 5000; ++i)
        many += std::string(i ? "," : "") + R"({"name": "A", "positiveButton": "hyper"})";
    ASSERT_TRUE(InputSettings::Parse(many + "]}", "many.json"));
    const auto errors = log.Messages(LogType::Error);
    ASSERT_EQ(errors.size(), 15u);
    EXPECT_EQ(
        errors[0],
        "Input settings deep.json: line 1, column 164: lists and objects nested deeper than 128 levels");
    EXPECT_EQ(errors[1], "Input settings huge.json: line 1, column 39: the number 1e400 is out of range");
    EXPECT_EQ(errors[2], "Input settings large.json, entry 0 axis \"Jump\": gravity must be a number");
    EXPECT_EQ(errors[3], "Input settings large.json, entry 0 axis \"Jump\": unknown axis 4294967297");
    EXPECT_EQ(errors[4],
              "Input settings many.json, entry 0 axis \"A\": positiveButton \"hyper\" is not a key");
    EXPECT_EQ(errors[14],
              "Input settings many.json: 90 more problems not shown; the file was not read past "
              "its 100th problem");
}

}  // namespace
