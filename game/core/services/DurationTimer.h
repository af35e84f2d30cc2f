// DurationTimer: a polled timer on game time or on physics time (the time of the latest physics step).
// Both clocks follow the time scale. Stopped while doneAt is -1; once run it stays Done until Stop or Run.
#pragma once

namespace game {

class DurationTimer {
public:
    explicit DurationTimer(bool useFixedTime = false) : useFixedTime(useFixedTime) {}

    // Starts or restarts from now.
    void Run(float duration);
    void Stop() { doneAt = -1.0f; }
    bool Running() const { return doneAt >= 0.0f; }
    bool Done() const;
    // Done once the given fraction of the duration has passed.
    bool Done(float progress) const;
    bool InProgress() const;
    // 0 when stopped, 1 once past the end, else the elapsed fraction (not clamped otherwise).
    float GetProgress() const;
    // Reads as a timer of that duration that has just finished, on game time whatever the clock.
    void FakeDone(float fakeDuration);
    // Now, on the timer's clock.
    float GetTime() const;
    float GetEndTime() const { return startedAt + duration; }

private:
    bool useFixedTime;
    float doneAt = -1.0f;
    float startedAt = 0.0f;
    float duration = 0.0f;
};

}  // namespace game
