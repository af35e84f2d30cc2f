// The records of a wheel collider: the tyre's friction curve and what a wheel touching the ground reports.
#pragma once

#include "engine/core/TypeRegistry.h"
#include "engine/math/Vector3.h"

namespace engine {

class Collider;

// Tyre force per unit of load as a function of slip: rising from (0, 0) to the extremum, where the curve
// is flat, falling to the asymptote, flat again, and constant beyond it. Stiffness scales the whole curve.
struct WheelFrictionCurve {
    float extremumSlip = 0.4f;
    float extremumValue = 1.0f;
    float asymptoteSlip = 0.8f;
    float asymptoteValue = 0.5f;
    float stiffness = 1.0f;

    // The curve's value (stiffness included) at the slip's magnitude.
    float Evaluate(float slip) const;
    static void Describe(TypeBuilder<WheelFrictionCurve>& t);
};

// The contact of a grounded wheel. Slips are dimensionless: forward slip is positive while the tyre
// surface runs ahead of the ground (driving, spinning) and negative while it lags (braking, locking);
// sideways slip is the sideways speed over the rolling speed, positive towards the wheel's right.
struct WheelHit {
    Vector3 point;
    Vector3 normal;
    Vector3 forwardDir;
    Vector3 sidewaysDir;
    float force = 0.0f;  // the suspension's push, newtons
    float forwardSlip = 0.0f;
    float sidewaysSlip = 0.0f;
    Collider* collider = nullptr;
};

}  // namespace engine
