// The clocks of the frame loop, as the platform's static Time reads them.
#pragma once

namespace engine {

struct TimeState {
    double time = 0.0;  // scaled game time since start-up
    double unscaledTime = 0.0;
    double realtimeSinceStartup = 0.0;
    double fixedTime = 0.0;  // time of the latest physics step
    double fixedUnscaledTime = 0.0;
    float deltaTime = 0.0f;  // scaled frame delta
    float unscaledDeltaTime = 0.0f;
    float fixedDeltaTime = 0.02f;
    float maximumDeltaTime = 1.0f / 3.0f;
    float timeScale = 1.0f;
    long long frameCount = 0;
    bool inFixedTimeStep = false;
};

// Static reads of the current runtime's clocks; inside a physics step deltaTime is the fixed step and
// time is the physics time.
class Time {
public:
    static float time();
    static float deltaTime();
    static float unscaledTime();
    static float unscaledDeltaTime();
    static float realtimeSinceStartup();
    static float fixedTime();
    static float fixedDeltaTime();
    static void SetFixedDeltaTime(float value);
    static float maximumDeltaTime();
    static void SetMaximumDeltaTime(float value);
    static float timeScale();
    // A negative (or not-a-number) scale is refused with an error, the scale staying as it was.
    static void SetTimeScale(float value);
    static int frameCount();
    static bool inFixedTimeStep();
    static double timeAsDouble();
};

}  // namespace engine
