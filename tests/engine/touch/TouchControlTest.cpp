#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/touch/TouchControls.h"
#include "engine/ui/UI.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

// An 800 x 600 HUD: a stick at the lower left, the camera pad over the right half and a jump button on it.
class TouchControlTest : public test_support::EngineTest {
protected:
    TouchControlTest() : input(InputSystem::Of(runtime)) {
        Screen::SetResolution(800, 600);
        hud = Make("Hud");
        hud->AddComponent<Canvas>();
        stick = Control<TouchJoystick>("Joystick", {0, 0, 200, 200});
        pad = Control<TouchPad>("CameraPad", {400, 0, 400, 600});
        jump = Control<TouchButton>("JumpButton", {600, 0, 100, 100});
        pad->onTouchStarted.Add([this] { padEvents.push_back("start"); });
        pad->onTouchEnded.Add([this] { padEvents.push_back("end"); });
    }

    template <typename T>
    T* Control(const std::string& name, Rect r) {
        GameObject* o = Make(name, hud);
        auto* rect = o->AddComponent<RectTransform>();
        rect->SetAnchorMin({0, 0});
        rect->SetAnchorMax({0, 0});
        rect->SetPivot({0, 0});
        rect->SetAnchoredPosition(r.position());
        rect->SetSizeDelta(r.size());
        return o->AddComponent<T>();
    }

    void Frame(std::initializer_list<InputEvent> events = {}) {
        for (const auto& e : events)
            input.Queue(e);
        Step(0.02f);
    }

    // What a script reads of a button in this frame.
    static std::string Button(const std::string& name) {
        std::string s;
        if (TouchInput::GetButtonDown(name))
            s += "down ";
        if (TouchInput::GetButton(name))
            s += "held ";
        if (TouchInput::GetButtonUp(name))
            s += "up ";
        return s;
    }

    InputSystem& input;
    GameObject* hud;
    TouchJoystick* stick;
    TouchPad* pad;
    TouchButton* jump;
    std::vector<std::string> padEvents;
};

TEST_F(TouchControlTest, AButtonIsDownAndUpForExactlyOneFrameAndHeldBetween) {
    std::vector<std::string> seen;
    Frame({InputEvent::FingerDown(0, {650, 50})});
    seen.push_back(Button("JumpButton"));
    Frame({InputEvent::FingerMove(0, {300, 300})});  // held wherever the finger goes
    seen.push_back(Button("JumpButton"));
    Frame({InputEvent::FingerUp(0, {300, 300})});
    seen.push_back(Button("JumpButton"));
    Frame();
    seen.push_back(Button("JumpButton"));
    EXPECT_EQ(seen, (std::vector<std::string>{"down held ", "held ", "up ", ""}));
    EXPECT_TRUE(padEvents.empty());  // the button on top took the finger
    EXPECT_EQ(Button("NoSuchButton"), "");
}

TEST_F(TouchControlTest, TheStickGivesTheFingersOffsetFromItsCentre) {
    Frame({InputEvent::FingerDown(3, {150, 100})});
    EXPECT_FLOAT_EQ(TouchInput::GetAxis("HorizontalJoystick"), 0.5f);
    EXPECT_FLOAT_EQ(TouchInput::GetAxis("VerticalJoystick"), 0.0f);
    Frame({InputEvent::FingerMove(3, {100, 500})});  // far outside: kept on the unit circle
    EXPECT_NEAR(TouchInput::GetAxis("VerticalJoystick"), 1.0f, 1e-6f);
    EXPECT_NEAR(TouchInput::GetAxis("HorizontalJoystick"), 0.0f, 1e-6f);
    Frame({InputEvent::FingerDown(4, {50, 50})});  // a second finger on the held stick is ignored
    EXPECT_NEAR(TouchInput::GetAxis("VerticalJoystick"), 1.0f, 1e-6f);
    Frame({InputEvent::FingerUp(3, {100, 500})});
    EXPECT_EQ(TouchInput::GetAxis("VerticalJoystick"), 0.0f);
    EXPECT_EQ(stick->finger(), -1);
}

TEST_F(TouchControlTest, ThePadGivesThisFramesMotionAndRaisesTouchStartAndEnd) {
    pad->sensitivity = 0.5f;
    Frame({InputEvent::FingerDown(1, {450, 300})});
    EXPECT_EQ(TouchInput::GetAxis("Horizontal"), 0.0f);
    Frame({InputEvent::FingerMove(1, {470, 290})});
    EXPECT_FLOAT_EQ(TouchInput::GetAxis("Horizontal"), 10.0f);
    EXPECT_FLOAT_EQ(TouchInput::GetAxis("Vertical"), -5.0f);
    Frame();  // resting
    EXPECT_EQ(TouchInput::GetAxis("Horizontal"), 0.0f);
    Frame({InputEvent::FingerUp(1, {470, 290})});
    EXPECT_EQ(padEvents, (std::vector<std::string>{"start", "end"}));
}

TEST_F(TouchControlTest, WithSwipeInAFingerSlidingOffAButtonAlsoTurnsThePad) {
    Frame({InputEvent::FingerDown(0, {650, 50})});
    Frame({InputEvent::FingerMove(0, {650, 200})});
    EXPECT_FALSE(pad->held());
    pad->SetSwipeIn(true);
    Frame({InputEvent::FingerMove(0, {660, 210})});
    EXPECT_TRUE(pad->held());
    EXPECT_TRUE(TouchInput::GetButton("JumpButton"));
    EXPECT_FLOAT_EQ(TouchInput::GetAxis("Horizontal"), 1.0f);
    Frame({InputEvent::FingerUp(0, {660, 210})});
    EXPECT_FALSE(pad->held());
    EXPECT_EQ(Button("JumpButton"), "up ");
    EXPECT_EQ(padEvents, (std::vector<std::string>{"start", "end"}));
}

TEST_F(TouchControlTest, HiddenControlsWorkAndDisabledOnesLetGo) {
    jump->Hide();
    Frame({InputEvent::FingerDown(0, {650, 50}), InputEvent::FingerDown(1, {500, 300})});
    EXPECT_TRUE(TouchInput::GetButton("JumpButton"));
    EXPECT_FALSE(jump->visible());
    pad->SetEnabled(false);
    EXPECT_EQ(padEvents, (std::vector<std::string>{"start", "end"}));
    EXPECT_EQ(TouchInput::GetControl("CameraPad"), nullptr);
    jump->gameObject()->SetActive(false);
    EXPECT_FALSE(TouchInput::GetButton("JumpButton"));
    EXPECT_EQ(TouchInput::GetControl<TouchJoystick>("Joystick"), stick);
    EXPECT_EQ(TouchInput::GetControl<TouchButton>("Joystick"), nullptr);
}

TEST_F(TouchControlTest, KeyBindingsLetAKeyboardPlayTheNamedControls) {
    auto bindings = TouchKeyBindings::Parse(R"({
        "axes": {"HorizontalJoystick": {"negative": ["a", "left"], "positive": ["d", "right"]},
                 "VerticalJoystick": {"negative": "s", "positive": ["w", "hyper"]}},
        "buttons": {"JumpButton": ["space"], "AttackButton": ["mouse 0", "left ctrl"]}
    })",
                                            "Settings/TouchKeys.json");
    ASSERT_TRUE(bindings);
    EXPECT_TRUE(log.Contains(
        LogType::Error,
        "Touch key bindings Settings/TouchKeys.json, axis \"VerticalJoystick\": \"hyper\" is not a key"));
    TouchInput::SetKeyBindings(*bindings);
    Frame({InputEvent::KeyDown(KeyCode::LeftArrow), InputEvent::KeyDown(KeyCode::W),
           InputEvent::KeyDown(KeyCode::Mouse0)});
    EXPECT_EQ(TouchInput::GetAxis("HorizontalJoystick"), -1.0f);
    EXPECT_EQ(TouchInput::GetAxis("VerticalJoystick"), 1.0f);
    EXPECT_EQ(Button("AttackButton"), "down held ");
    Frame({InputEvent::KeyDown(KeyCode::D), InputEvent::KeyDown(KeyCode::Space)});
    EXPECT_EQ(TouchInput::GetAxis("HorizontalJoystick"), 0.0f);  // both directions
    EXPECT_EQ(Button("AttackButton"), "held ");
    EXPECT_EQ(Button("JumpButton"), "down held ");
    Frame({InputEvent::FingerDown(0, {150, 100})});  // the stick wins while it gives a value
    EXPECT_FLOAT_EQ(TouchInput::GetAxis("HorizontalJoystick"), 0.5f);
    Frame({InputEvent::KeyUp(KeyCode::Space), InputEvent::FingerUp(0, {150, 100})});
    EXPECT_EQ(Button("JumpButton"), "up ");
}

// A button's press listeners run once per press, by finger or by key, not while it is held, and not for
// a disabled button.
TEST_F(TouchControlTest, APressedButtonCallsItsListenersOnceAPress) {
    auto bindings = TouchKeyBindings::Parse(R"({"buttons": {"JumpButton": ["space"]}})", "keys");
    ASSERT_TRUE(bindings);
    TouchInput::SetKeyBindings(*bindings);
    int presses = 0;
    jump->onPressed.AddListener([&presses] { ++presses; });
    Frame({InputEvent::FingerDown(0, {650, 50})});
    Frame();
    EXPECT_EQ(presses, 1);
    Frame({InputEvent::FingerUp(0, {650, 50}), InputEvent::KeyDown(KeyCode::Space)});
    Frame();
    EXPECT_EQ(presses, 2);
    Frame({InputEvent::KeyUp(KeyCode::Space)});
    jump->SetEnabled(false);
    Frame({InputEvent::KeyDown(KeyCode::Space)});
    EXPECT_EQ(presses, 2);
}

// The left mouse button plays a finger only when asked (a desktop window); otherwise it is a key.
TEST_F(TouchControlTest, TheMousePlaysAFingerWhenAsked) {
    Frame({InputEvent::MouseMove({650, 50}), InputEvent::KeyDown(KeyCode::Mouse0)});
    EXPECT_FALSE(TouchInput::GetButton("JumpButton"));
    Frame({InputEvent::KeyUp(KeyCode::Mouse0)});
    TouchControlSystem::Of(runtime).mouseAsFinger = true;
    Frame({InputEvent::KeyDown(KeyCode::Mouse0)});
    EXPECT_EQ(Button("JumpButton"), "down held ");
    Frame({InputEvent::MouseMove({100, 100})});  // the button keeps its finger wherever it goes
    EXPECT_EQ(Button("JumpButton"), "held ");
    Frame({InputEvent::KeyUp(KeyCode::Mouse0)});
    EXPECT_EQ(Button("JumpButton"), "up ");
}

// A mouse press on the UI is the UI's click: the names bound to that mouse button do not see it, even when
// the pointer then leaves the UI, until the button is let go; a press elsewhere plays the binding.
TEST_F(TouchControlTest, AMouseClickOnTheUiDoesNotPlayItsKeyBindings) {
    auto bindings =
        TouchKeyBindings::Parse(R"({"buttons": {"AttackButton": ["mouse 0", "left ctrl"]}})", "keys");
    ASSERT_TRUE(bindings);
    TouchInput::SetKeyBindings(*bindings);
    Control<Image>("BuyButton", {100, 400, 200, 100});
    std::vector<std::string> seen;
    Frame({InputEvent::MouseMove({150, 450}), InputEvent::KeyDown(KeyCode::Mouse0)});
    seen.push_back(Button("AttackButton"));
    Frame({InputEvent::MouseMove({500, 300})});
    seen.push_back(Button("AttackButton"));
    Frame({InputEvent::KeyDown(KeyCode::LeftControl)});  // the other keys of the name still play it
    seen.push_back(Button("AttackButton"));
    Frame({InputEvent::KeyUp(KeyCode::LeftControl), InputEvent::KeyUp(KeyCode::Mouse0)});
    seen.push_back(Button("AttackButton"));
    Frame({InputEvent::KeyDown(KeyCode::Mouse0)});  // off the UI now
    seen.push_back(Button("AttackButton"));
    EXPECT_EQ(seen, (std::vector<std::string>{"", "", "down held ", "up ", "down held "}));
}

// A nested or endless file is refused or read with its problems bounded, never crashing on a deep value.
TEST_F(TouchControlTest, HostileKeyBindingsAreRefusedOrBounded) {
    EXPECT_FALSE(TouchKeyBindings::Parse(
        R"({"buttons": {"JumpButton": )" + std::string(50000, '[') + std::string(50000, ']') + "}}",
        "deep.json"));
    EXPECT_TRUE(TouchKeyBindings::Parse(R"({"buttons": {"JumpButton": [[[["space"]]]]}})", "nested.json"));
    std::string many = R"({"buttons": {"AttackButton": [)";
    for (int i = 0; i < 10000; ++i)
        many += std::string(i ? "," : "") + "\"hyper\"";
    EXPECT_TRUE(TouchKeyBindings::Parse(many + "]}}", "many.json"));
    const auto errors = log.Messages(LogType::Error);
    ASSERT_EQ(errors.size(), 13u);
    EXPECT_EQ(
        errors[0],
        "Touch key bindings deep.json: line 1, column 154: lists and objects nested deeper than 128 levels");
    EXPECT_EQ(errors[1],
              "Touch key bindings nested.json, button \"JumpButton\": a list of 1 item is not a key");
    EXPECT_EQ(errors[12],
              "Touch key bindings many.json: 90 more problems not shown; the file was not read past "
              "its 100th problem");
}

TEST_F(TouchControlTest, AScriptedInputFilePlaysTheControlsFrameByFrame) {
    auto script = InputRecording::Parse(R"({"frames": [
        {"frame": 0, "events": [{"fingerDown": 0, "at": [100, 100]}, {"fingerDown": 1, "at": [650, 50]}]},
        {"frame": 1, "events": [{"fingerMove": 0, "at": [100, 200]}, {"fingerUp": 1, "at": [650, 50]}]},
        {"frame": 3, "events": [{"fingerUp": 0, "at": [100, 200]}]}
    ]})",
                                        "drive.json");
    ASSERT_TRUE(script);
    struct Probe : MonoBehaviour {
        std::vector<std::string> frames;
        void Update() override {
            frames.push_back(Format("{0} {1}{2}", TouchInput::GetAxis("VerticalJoystick"),
                                    TouchInput::GetButtonDown("JumpButton") ? "jump" : "",
                                    TouchInput::GetButtonUp("JumpButton") ? "land" : ""));
        }
    };
    auto* probe = Make("probe")->AddComponent<Probe>();
    InputPlayer::Replay(runtime, *script);
    EXPECT_EQ(probe->frames, (std::vector<std::string>{"0 jump", "1 land", "1 ", "0 "}));
}

}  // namespace
