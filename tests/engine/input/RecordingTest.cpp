#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

#include "tests/engine/input/InputTestSupport.h"

using namespace engine;
using input_test::InputTest;

namespace {

// Everything a script can read of the input in one Update.
struct Seen {
    float h, hr, v, mx;
    bool fireDown, fire, fireUp;
    Vector3 mouse;
    std::vector<Touch> touches;

    bool operator==(const Seen& o) const {
        if (touches.size() != o.touches.size())
            return false;
        for (size_t i = 0; i < touches.size(); ++i) {
            const Touch &a = touches[i], &b = o.touches[i];
            if (a.fingerId != b.fingerId || a.phase != b.phase || a.position != b.position ||
                a.deltaPosition != b.deltaPosition)
                return false;
        }
        return h == o.h && hr == o.hr && v == o.v && mx == o.mx && fireDown == o.fireDown && fire == o.fire &&
               fireUp == o.fireUp && mouse == o.mouse;
    }
};

class StateProbe : public MonoBehaviour {
public:
    std::vector<Seen> frames;
    void Update() override {
        frames.push_back({Input::GetAxis("Horizontal"), Input::GetAxisRaw("Horizontal"),
                          Input::GetAxis("Vertical"), Input::GetAxis("Mouse X"),
                          Input::GetButtonDown("Fire1"), Input::GetButton("Fire1"),
                          Input::GetButtonUp("Fire1"), Input::mousePosition(), Input::touches()});
    }
};

// A live session with keys, mouse and two fingers over uneven frames.
std::vector<std::vector<InputEvent>> LiveSession() {
    std::vector<std::vector<InputEvent>> f(24);
    f[1] = {InputEvent::KeyDown(KeyCode::D), InputEvent::MouseMove({10, 20})};
    f[3] = {InputEvent::KeyDown(KeyCode::W), InputEvent::MouseDelta({3.5f, -1})};
    f[4] = {InputEvent::KeyDown(KeyCode::Mouse0), InputEvent::FingerDown(0, {100, 100})};
    f[5] = {InputEvent::FingerMove(0, {110, 95}), InputEvent::FingerDown(1, {300, 40})};
    f[7] = {InputEvent::KeyUp(KeyCode::D), InputEvent::KeyDown(KeyCode::A),
            InputEvent::KeyUp(KeyCode::Mouse0)};
    f[9] = {InputEvent::FingerUp(0, {111, 95}), InputEvent::MouseMove({12.25f, 21})};
    f[12] = {InputEvent::KeyUp(KeyCode::A), InputEvent::FingerCancel(1)};
    f[15] = {InputEvent::KeyDown(KeyCode::F), InputEvent::KeyUp(KeyCode::F)};
    f[18] = {InputEvent::KeyUp(KeyCode::W)};
    return f;
}

float FrameTime(size_t i) {
    return i % 3 == 0 ? 0.05f : 0.0125f;
}

TEST_F(InputTest, ARecordedSessionReplaysToTheSameStatesFrameByFrame) {
    auto* live = Make("probe")->AddComponent<StateProbe>();
    input.StartRecording();
    const auto session = LiveSession();
    for (size_t i = 0; i < session.size(); ++i)
        Frame({}, 0.0f), (void)0;  // warm frames are not recorded
    live->frames.clear();
    input.StopRecording();

    input.StartRecording();
    for (size_t i = 0; i < session.size(); ++i) {
        for (const auto& e : session[i])
            input.Queue(e);
        runtime.Step(FrameTime(i));
    }
    const std::string file = input.StopRecording().ToJson();

    Runtime replay;
    replay.MakeCurrent();
    InputSystem::Of(replay).SetSettings(*InputSettings::Parse(input_test::kSettings, "test"));
    auto* replayed = GameObject::Create("probe")->AddComponent<StateProbe>();
    auto recording = InputRecording::Parse(file, "recorded");
    ASSERT_TRUE(recording);
    EXPECT_EQ(recording->length, static_cast<int>(session.size()));
    InputPlayer::Replay(replay, *recording);
    EXPECT_FALSE(InputSystem::Of(replay).isPlaying());
    EXPECT_FLOAT_EQ(Time::time(), 8 * 0.05f + 16 * 0.0125f);  // the recorded frame times were used
    EXPECT_EQ(replayed->frames, live->frames);
    runtime.MakeCurrent();
}

TEST_F(InputTest, AScriptedFileDrivesTheSessionFrameByFrame) {
    const char* script = R"({
        "deltaTime": 0.1,
        "length": 6,
        "frames": [
            {"frame": 3, "events": [{"keyUp": "right"}]},
            {"frame": 0, "events": [{"keyDown": "right"}, {"mouseMove": [4, 8]}]},
            {"frame": 1, "dt": 0.2, "events": [{"fingerDown": 2, "at": [50, 60]}]},
            {"frame": 1, "events": [{"keyDown": "hyper"}, {"scroll": [0, 2]}]},
            {"frame": 4, "events": [{"fingerUp": 2, "at": [55, 60]}]}
        ]
    })";
    auto recording = InputRecording::Parse(script, "scenario.json");
    ASSERT_TRUE(recording);
    EXPECT_TRUE(log.Contains(LogType::Error,
                             "Input recording scenario.json, frame 1: keyDown \"hyper\" is not a key"));
    EXPECT_FLOAT_EQ(recording->DeltaTime(1), 0.2f);
    EXPECT_FLOAT_EQ(recording->DeltaTime(2), 0.1f);

    auto* probe = Make("probe")->AddComponent<StateProbe>();
    InputPlayer::Replay(runtime, *recording);
    ASSERT_EQ(probe->frames.size(), 6u);
    const float h[] = {0.3f, 0.9f, 1.0f,
                       0.7f, 0.4f, 0.1f};  // sensitivity 3 and gravity 3; frame 1 lasts 0.2 s
    const float hr[] = {1, 1, 1, 0, 0, 0};
    const size_t touches[] = {0, 1, 1, 1, 1, 0};
    for (size_t i = 0; i < 6; ++i) {
        const Seen& seen = probe->frames[i];
        EXPECT_NEAR(seen.h, h[i], 1e-5f) << "frame " << i;
        EXPECT_EQ(seen.hr, hr[i]) << "frame " << i;
        EXPECT_EQ(seen.mouse, Vector3(4, 8, 0)) << "frame " << i;
        EXPECT_EQ(seen.touches.size(), touches[i]) << "frame " << i;
    }
    EXPECT_EQ(probe->frames[1].touches[0].phase, TouchPhase::Began);
    EXPECT_EQ(probe->frames[3].touches[0].phase, TouchPhase::Stationary);
    EXPECT_EQ(probe->frames[4].touches[0].phase, TouchPhase::Ended);
    EXPECT_EQ(probe->frames[4].touches[0].deltaPosition, Vector2(5, 0));
}

TEST_F(InputTest, LiveEventsAreDroppedWhileARecordingPlaysAndTakenAgainAfterIt) {
    InputRecording recording;
    recording.length = 2;
    recording.frames.push_back({0, -1.0f, {InputEvent::KeyDown(KeyCode::F)}});
    input.Play(recording);
    Frame({InputEvent::KeyDown(KeyCode::W)});
    EXPECT_TRUE(Input::GetKey(KeyCode::F));
    EXPECT_FALSE(Input::GetKey(KeyCode::W));
    EXPECT_TRUE(input.isPlaying());
    Frame({InputEvent::KeyDown(KeyCode::W)});
    EXPECT_FALSE(Input::GetKey(KeyCode::W));
    EXPECT_FALSE(input.isPlaying());
    Frame({InputEvent::KeyDown(KeyCode::W)});
    EXPECT_TRUE(Input::GetKey(KeyCode::W));
    EXPECT_TRUE(Input::GetKey(KeyCode::F));  // what the recording left held stays held
}

TEST_F(InputTest, RecordingsSurviveAFileRoundTrip) {
    input.StartRecording();
    Frame({InputEvent::KeyDown(KeyCode::LeftShift), InputEvent::FingerDown(1, {0.1f, 2.7f})}, 0.016f);
    Frame({}, 0.016f);
    Frame({InputEvent::FingerCancel(1), InputEvent::MouseDelta({-0.3f, 0.7f})}, 0.033f);
    Frame({}, 0.016f);
    InputRecording recorded = input.StopRecording();
    EXPECT_EQ(recorded.length, 4);
    EXPECT_EQ(recorded.frames.size(), 2u);  // frames with nothing new are not written

    const std::string path = ::testing::TempDir() + "input_round_trip.json";
    ASSERT_TRUE(recorded.Save(path));
    auto loaded = InputRecording::Load(path);
    std::remove(path.c_str());
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->length, 4);
    EXPECT_EQ(loaded->deltaTime, 0.016f);
    ASSERT_EQ(loaded->frames.size(), 2u);
    EXPECT_EQ(loaded->frames[0].events, recorded.frames[0].events);
    EXPECT_EQ(loaded->frames[1].index, 2);
    EXPECT_EQ(loaded->frames[1].deltaTime, 0.033f);
    EXPECT_EQ(loaded->frames[1].events, recorded.frames[1].events);
}

TEST(InputRecordingParse, BrokenFilesAreRefusedWithTheirName) {
    LogCapture log;
    Debug::SetConsoleEnabled(false);
    EXPECT_FALSE(InputRecording::Parse("{", "a.json"));
    EXPECT_FALSE(InputRecording::Parse(R"({"deltaTime": "fast"})", "b.json"));
    auto partial = InputRecording::Parse(
        R"({"length": 1, "frames": [{"frame": 2, "events": [{"fingerDown": 0}]}, {"events": []}]})",
        "c.json");
    ASSERT_TRUE(partial);
    EXPECT_EQ(partial->length, 3);
    EXPECT_TRUE(partial->frames[0].events.empty());
    EXPECT_EQ(log.Messages(LogType::Error),
              (std::vector<std::string>{
                  "Input recording a.json: syntax error: parse error at line 1, column 2: syntax error while "
                  "parsing object key - unexpected end of input; expected string literal",
                  "Input recording b.json: deltaTime must be a number of seconds",
                  "Input recording c.json, frame 2: fingerDown needs \"at\": [x, y]",
                  "Input recording c.json: entry 1 needs a frame number",
                  "Input recording c.json: length must be a whole number of at least 3",
              }));

    // Numbers that do not fit are refused rather than converted.
    log.Clear();
    auto odd = InputRecording::Parse(R"({"frames": [{"frame": 2147483647}, {"frame": 1, "dt": 1e300,
        "events": [{"fingerDown": 4294967296, "at": [0, 0]}, {"mouseMove": [1e39, 0]}]}], "length": 1e10})",
                                     "d.json");
    ASSERT_TRUE(odd);
    EXPECT_EQ(odd->length, 2);
    EXPECT_EQ(log.Messages(LogType::Error),
              (std::vector<std::string>{
                  "Input recording d.json: entry 0 needs a frame number",
                  "Input recording d.json, frame 1: dt must be a number of seconds",
                  "Input recording d.json, frame 1: fingerDown needs a finger number",
                  "Input recording d.json, frame 1: mouseMove needs [x, y]",
                  "Input recording d.json: length must be a whole number of at least 2",
              }));
}

}  // namespace
