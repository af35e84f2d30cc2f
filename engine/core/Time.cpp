#include "engine/core/Time.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace engine {
namespace {
const TimeState& State() {
    static const TimeState none;
    Runtime* r = Runtime::Current();
    return r ? r->time() : none;
}
TimeState* Mutable() {
    Runtime* r = Runtime::Current();
    return r ? &r->time() : nullptr;
}
}  // namespace

float Time::time() {
    const TimeState& s = State();
    return static_cast<float>(s.inFixedTimeStep ? s.fixedTime : s.time);
}
double Time::timeAsDouble() {
    const TimeState& s = State();
    return s.inFixedTimeStep ? s.fixedTime : s.time;
}
float Time::deltaTime() {
    const TimeState& s = State();
    return s.inFixedTimeStep ? s.fixedDeltaTime : s.deltaTime;
}
float Time::unscaledTime() {
    const TimeState& s = State();
    return static_cast<float>(s.inFixedTimeStep ? s.fixedUnscaledTime : s.unscaledTime);
}
float Time::unscaledDeltaTime() {
    return State().unscaledDeltaTime;
}
float Time::realtimeSinceStartup() {
    return static_cast<float>(State().realtimeSinceStartup);
}
float Time::fixedTime() {
    return static_cast<float>(State().fixedTime);
}
float Time::fixedDeltaTime() {
    return State().fixedDeltaTime;
}
void Time::SetFixedDeltaTime(float value) {
    if (TimeState* s = Mutable(); s && value > 0.0f)
        s->fixedDeltaTime = value;
}
float Time::maximumDeltaTime() {
    return State().maximumDeltaTime;
}
void Time::SetMaximumDeltaTime(float value) {
    if (TimeState* s = Mutable(); s && value > 0.0f)
        s->maximumDeltaTime = value;
}
float Time::timeScale() {
    return State().timeScale;
}
void Time::SetTimeScale(float value) {
    TimeState* s = Mutable();
    if (!s)
        return;
    if (!(value >= 0.0f) || std::isinf(value)) {
        Debug::LogErrorFormat("Time scale {0} refused: it must be a number of 0 or more; it stays {1}.",
                              value, s->timeScale);
        return;
    }
    s->timeScale = value;
}
int Time::frameCount() {
    return static_cast<int>(State().frameCount);
}
bool Time::inFixedTimeStep() {
    return State().inFixedTimeStep;
}

}  // namespace engine
