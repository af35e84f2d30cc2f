#include "game/ai/enemies/HelicopterAim.h"

#include "engine/data/Field.h"
#include "engine/math/Quaternion.h"

namespace game {

namespace {

// Angles come in 0..360: those just past the upper limit swing back to it,
// those past the lower limit (counted from 360) to that one.
float Limit(float angle, float positiveLimit, float negativeLimit) {
    if (angle > 180.0f && angle < 360.0f - negativeLimit)
        return 360.0f - negativeLimit;
    if (angle > positiveLimit && angle < 180.0f)
        return positiveLimit;
    return angle;
}

}  // namespace

void HelicopterAim::Describe(engine::TypeBuilder<HelicopterAim>& t) {
    engine::Field(t, "virtualPlayerTransform", &HelicopterAim::virtualPlayerTransform);
}

void HelicopterAim::Awake() {
    initialEuler = transform()->localEulerAngles();
}

void HelicopterAim::Update() {
    if (!virtualPlayerTransform)
        return;
    const engine::Vector3 toPlayer = virtualPlayerTransform->localPosition() - transform()->localPosition();
    angles = engine::Quaternion::LookRotation(toPlayer).eulerAngles();
    // Positive pitch looks down.
    const float pitch = Limit(angles.x, MaxXBottomAngle, MaxXTopAngle);
    const float yaw = Limit(angles.y, MaxYAngle, MaxYAngle);
    transform()->SetLocalRotation(engine::Quaternion::Euler(pitch, yaw, initialEuler.z));
}

}  // namespace game
