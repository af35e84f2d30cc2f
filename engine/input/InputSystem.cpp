#include "engine/input/InputSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/math/Mathf.h"

namespace engine {

InputSystem& InputSystem::Of(Runtime& runtime) {
    return runtime.persistentScene().System<InputSystem>();
}

InputSystem* InputSystem::Current() {
    Runtime* runtime = Runtime::Current();
    return runtime ? &Of(*runtime) : nullptr;
}

void InputSystem::FrameStart() {
    BeginFrame(scene()->runtime().time().unscaledDeltaTime);
}

void InputSystem::SetSettings(InputSettings settings) {
    settings_ = std::move(settings);
    byName_.clear();
    for (size_t i = 0; i < settings_.axes.size(); ++i)
        byName_[settings_.axes[i].name].push_back(i);
    values_.assign(settings_.axes.size(), 0.0f);
    raw_.assign(settings_.axes.size(), 0.0f);
    reported_.clear();
}

void InputSystem::StartRecording() {
    recorder_.emplace();
}

InputRecording InputSystem::StopRecording() {
    if (!recorder_)
        return {};
    InputRecording recording = recorder_->Take();
    recorder_.reset();
    return recording;
}

void InputSystem::Play(InputRecording recording) {
    player_.emplace(std::move(recording));
}

void InputSystem::BeginFrame(float dt) {
    ++frame_;
    applied_.clear();
    if (player_) {
        player_->Next(applied_);
        if (player_->finished())
            player_.reset();
        queue_.clear();
    } else {
        applied_.swap(queue_);
    }
    if (recorder_)
        recorder_->Record(dt, applied_);

    // What lasted one frame ends now.
    for (auto& k : keys_)
        k &= kHeld;
    anyDown_ = false;
    mouseDelta_ = Vector2::zero;
    scroll_ = Vector2::zero;
    std::erase_if(fingers_, [](const Finger& f) {
        return f.touch.phase == TouchPhase::Ended || f.touch.phase == TouchPhase::Canceled;
    });
    for (Finger& f : fingers_) {
        f.touch.phase = f.endNextFrame ? TouchPhase::Ended : TouchPhase::Stationary;
        f.touch.deltaPosition = Vector2::zero;
        f.endNextFrame = false;
    }

    for (const InputEvent& e : applied_)
        Apply(e);

    touchView_.clear();
    for (const Finger& f : fingers_)
        touchView_.push_back(f.touch);
    UpdateAxes(dt);
}

void InputSystem::Apply(const InputEvent& e) {
    using T = InputEvent::Type;
    const int slot = static_cast<int>(e.key);
    switch (e.type) {
        case T::KeyDown:
            if (slot <= 0 || slot >= kKeySlots || (keys_[slot] & kHeld))
                return;
            keys_[slot] |= kHeld | kDown;
            ++heldCount_;
            anyDown_ = true;
            return;
        case T::KeyUp:
            if (slot <= 0 || slot >= kKeySlots || !(keys_[slot] & kHeld))
                return;
            keys_[slot] = static_cast<unsigned char>((keys_[slot] & ~kHeld) | kUp);
            --heldCount_;
            return;
        case T::MouseMove:
            mousePosition_ = e.vector;
            return;
        case T::MouseDelta:
            mouseDelta_ += e.vector;
            return;
        case T::Scroll:
            scroll_ += e.vector;
            return;
        case T::FingerDown:
            // A finger that is still down moves instead.
            if (FindFinger(e.finger))
                return Apply(InputEvent::FingerMove(e.finger, e.vector));
            fingers_.push_back({Touch{e.finger, TouchPhase::Began, e.vector, Vector2::zero}, false});
            return;
        case T::FingerMove:
        case T::FingerUp:
            if (Finger* f = FindFinger(e.finger)) {
                f->touch.deltaPosition += e.vector - f->touch.position;
                f->touch.position = e.vector;
                const bool began = f->touch.phase == TouchPhase::Began;
                if (e.type == T::FingerUp) {
                    if (began) {
                        f->endNextFrame = true;
                    } else {
                        f->touch.phase = TouchPhase::Ended;
                    }
                } else if (!began) {
                    f->touch.phase = TouchPhase::Moved;
                }
            }
            return;
        case T::FingerCancel:
            if (Finger* f = FindFinger(e.finger))
                f->touch.phase = TouchPhase::Canceled;
            return;
    }
}

InputSystem::Finger* InputSystem::FindFinger(int id) {
    for (Finger& f : fingers_) {
        const bool over = f.touch.phase == TouchPhase::Ended || f.touch.phase == TouchPhase::Canceled;
        if (f.touch.fingerId == id && !over && !f.endNextFrame)
            return &f;
    }
    return nullptr;
}

bool InputSystem::Flag(KeyCode key, unsigned char flag) const {
    const int slot = static_cast<int>(key);
    return slot > 0 && slot < kKeySlots && (keys_[slot] & flag);
}

void InputSystem::UpdateAxes(float dt) {
    for (size_t i = 0; i < settings_.axes.size(); ++i) {
        const InputAxis& a = settings_.axes[i];
        float raw;
        float value;
        if (a.type == AxisType::MouseMovement) {
            const float motion = a.axis == 0 ? mouseDelta_.x : (a.axis == 1 ? mouseDelta_.y : scroll_.y);
            raw = value = motion * a.sensitivity;
        } else {
            const bool positive = GetKey(a.positiveButton) || GetKey(a.altPositiveButton);
            const bool negative = GetKey(a.negativeButton) || GetKey(a.altNegativeButton);
            const float target = (positive ? 1.0f : 0.0f) - (negative ? 1.0f : 0.0f);
            // The smoothed value is kept without inversion; the inversion applies to what is read.
            value = values_[i];
            if (target != 0.0f) {
                if (a.snap && value * target < 0.0f)
                    value = 0.0f;
                value = Mathf::MoveTowards(value, target, a.sensitivity * dt);
            } else {
                value = Mathf::MoveTowards(value, 0.0f, a.gravity * dt);
            }
            raw = target;
        }
        values_[i] = value;
        raw_[i] = raw;
    }
}

const std::vector<size_t>* InputSystem::Entries(const std::string& name, bool button) const {
    auto it = byName_.find(name);
    if (it != byName_.end())
        return &it->second;
    if (reported_.insert(name).second)
        Debug::LogErrorFormat(button ? "Input Button {0} is not set up" : "Input Axis {0} is not set up",
                              name);
    return nullptr;
}

float InputSystem::GetAxis(const std::string& name) const {
    return StrongestAxis(name, values_);
}

float InputSystem::GetAxisRaw(const std::string& name) const {
    return StrongestAxis(name, raw_);
}

// Of every entry named so, the value farthest from zero after its dead zone and inversion.
float InputSystem::StrongestAxis(const std::string& name, const std::vector<float>& values) const {
    const auto* entries = Entries(name, false);
    if (!entries)
        return 0.0f;
    float best = 0.0f;
    for (size_t i : *entries) {
        const InputAxis& a = settings_.axes[i];
        float v = std::fabs(values[i]) < a.dead ? 0.0f : values[i];
        if (a.invert)
            v = -v;
        if (std::fabs(v) > std::fabs(best))
            best = v;
    }
    return best;
}

template <typename F>
bool InputSystem::AnyPositive(const std::string& name, F&& test) const {
    const auto* entries = Entries(name, true);
    if (!entries)
        return false;
    for (size_t i : *entries) {
        const InputAxis& a = settings_.axes[i];
        if (test(a.positiveButton) || test(a.altPositiveButton))
            return true;
    }
    return false;
}

bool InputSystem::GetButton(const std::string& name) const {
    return AnyPositive(name, [this](KeyCode k) { return GetKey(k); });
}

bool InputSystem::GetButtonDown(const std::string& name) const {
    return AnyPositive(name, [this](KeyCode k) { return GetKeyDown(k); });
}

bool InputSystem::GetButtonUp(const std::string& name) const {
    return AnyPositive(name, [this](KeyCode k) { return GetKeyUp(k); });
}

}  // namespace engine
