#pragma once

#include "engine/math/Mathf.h"

namespace game {

// How fast (degrees per second) a skateboard turns to lie flat on the ground under it: faster the more it is
// off and the faster it rolls, faster still on ramps; the fastest rate while landing.
struct SkateboardRotationFix {
    float maxSpeed = 20.0f;
    float minFixSpeed = 20.0f;
    float maxFixSpeed = 50.0f;
    float speedCoeff = 2.0f;
    float rampMinFixSpeed = 20.0f;
    float rampMaxFixSpeed = 50.0f;
    float rampSpeedCoeff = 4.0f;

    float GetFixSpeed(float angleDifference, float velocityMagnitude, bool useRampSpeeds,
                      bool useRampSpeedCoeff) const {
        using engine::Mathf;
        const float lo = useRampSpeeds ? rampMinFixSpeed : minFixSpeed;
        const float hi = useRampSpeeds ? rampMaxFixSpeed : maxFixSpeed;
        const float c = useRampSpeedCoeff ? rampSpeedCoeff : speedCoeff;
        return Mathf::Lerp(lo, hi, angleDifference / 45.0f) *
               Mathf::Lerp(1.0f, c, velocityMagnitude / maxSpeed);
    }
    float GetMaxSpeed() const { return maxFixSpeed * rampSpeedCoeff; }
};

}  // namespace game
