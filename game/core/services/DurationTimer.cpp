#include "game/core/services/DurationTimer.h"

#include "engine/core/Time.h"

namespace game {

float DurationTimer::GetTime() const {
    return useFixedTime ? engine::Time::fixedTime() : engine::Time::time();
}

void DurationTimer::Run(float newDuration) {
    startedAt = GetTime();
    duration = newDuration;
    doneAt = startedAt + newDuration;
}

bool DurationTimer::Done() const {
    return doneAt >= 0.0f && GetTime() >= doneAt;
}

bool DurationTimer::Done(float progress) const {
    return doneAt >= 0.0f && GetTime() >= startedAt + duration * progress;
}

bool DurationTimer::InProgress() const {
    return doneAt >= 0.0f && GetTime() < doneAt;
}

float DurationTimer::GetProgress() const {
    if (doneAt < 0.0f)
        return 0.0f;
    const float now = GetTime();
    if (now > doneAt)
        return 1.0f;
    return (now - startedAt) / duration;
}

void DurationTimer::FakeDone(float fakeDuration) {
    const float now = engine::Time::time();
    duration = fakeDuration;
    startedAt = now - fakeDuration;
    doneAt = now;
}

}  // namespace game
