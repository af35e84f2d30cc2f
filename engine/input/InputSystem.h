// The input system: the one place every input source goes through. Device backends (and tests) queue
// events; at the start of each frame the system applies them (or, while a recording plays, that frame's
// recorded events instead), so a whole session can be recorded and replayed frame by frame. The frame's
// key, mouse, touch and axis state then stays fixed until the next frame: Down and Up states last exactly
// one frame. One system per runtime, kept by its persistent scene; `Input` and `Cursor` read the current
// runtime's.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/core/SceneSystem.h"
#include "engine/input/InputEvent.h"
#include "engine/input/InputPlayer.h"
#include "engine/input/InputRecorder.h"
#include "engine/input/InputSettings.h"
#include "engine/input/Touch.h"
#include "engine/math/Vector2.h"

namespace engine {

class Runtime;

enum class CursorLockMode { None = 0, Locked = 1, Confined = 2 };

class InputSystem : public SceneSystem {
public:
    // The system of a runtime, made on first use.
    static InputSystem& Of(Runtime& runtime);
    // The current runtime's system; nothing without a current runtime.
    static InputSystem* Current();

    int Order() const override { return -1000; }
    void FrameStart() override;

    void SetSettings(InputSettings settings);
    const InputSettings& settings() const { return settings_; }

    // Live device events, applied at the start of the next frame (dropped while a recording plays).
    void Queue(const InputEvent& event) { queue_.push_back(event); }
    // Applies the queued (or played) events as a new frame; the frame loop calls it through FrameStart.
    void BeginFrame(float unscaledDeltaTime);
    // Frames begun so far.
    long long frame() const { return frame_; }

    // Recording: every frame's applied events from the next frame on.
    void StartRecording();
    InputRecording StopRecording();
    bool isRecording() const { return recorder_.has_value(); }
    // Playback: from the next frame on, each frame takes its events from the recording; live events are
    // dropped until it ends. Key and finger states left by the recording stay as they are.
    void Play(InputRecording recording);
    void StopPlayback() { player_.reset(); }
    bool isPlaying() const { return player_.has_value(); }

    // Keys and mouse buttons.
    bool GetKey(KeyCode key) const { return Flag(key, kHeld); }
    bool GetKeyDown(KeyCode key) const { return Flag(key, kDown); }
    bool GetKeyUp(KeyCode key) const { return Flag(key, kUp); }
    bool anyKey() const { return heldCount_ > 0; }
    bool anyKeyDown() const { return anyDown_; }
    Vector2 mousePosition() const { return mousePosition_; }
    Vector2 mouseDelta() const { return mouseDelta_; }
    Vector2 mouseScrollDelta() const { return scroll_; }
    const std::vector<Touch>& touches() const { return touchView_; }

    // Named axes and buttons of the settings. An unknown name logs an error once and reads 0 / false.
    float GetAxis(const std::string& name) const;
    float GetAxisRaw(const std::string& name) const;
    bool GetButton(const std::string& name) const;
    bool GetButtonDown(const std::string& name) const;
    bool GetButtonUp(const std::string& name) const;

    // The cursor as the game asks for it; the window backend applies it.
    CursorLockMode cursorLockState = CursorLockMode::None;
    bool cursorVisible = true;

private:
    static constexpr unsigned char kHeld = 1, kDown = 2, kUp = 4;
    static constexpr int kKeySlots = 512;

    struct Finger {
        Touch touch;
        bool endNextFrame = false;  // lifted in the frame it went down: it ends in the next one
    };

    bool Flag(KeyCode key, unsigned char flag) const;
    void Apply(const InputEvent& event);
    Finger* FindFinger(int id);
    void UpdateAxes(float dt);
    const std::vector<size_t>* Entries(const std::string& name, bool button) const;
    float StrongestAxis(const std::string& name, const std::vector<float>& values) const;
    template <typename F>
    bool AnyPositive(const std::string& name, F&& test) const;

    InputSettings settings_;
    std::unordered_map<std::string, std::vector<size_t>> byName_;
    std::vector<float> values_, raw_;
    mutable std::unordered_set<std::string> reported_;

    std::vector<InputEvent> queue_, applied_;
    long long frame_ = 0;
    std::array<unsigned char, kKeySlots> keys_{};
    int heldCount_ = 0;
    bool anyDown_ = false;
    Vector2 mousePosition_, mouseDelta_, scroll_;
    std::vector<Finger> fingers_;
    std::vector<Touch> touchView_;

    std::optional<InputRecorder> recorder_;
    std::optional<InputPlayer> player_;
};

}  // namespace engine
