/*
 * Converts a ramp asset's local shape to world space through the ramp's transform at each call, so
 * a moved ramp gives current answers. Without an asset the coping falls back to the ramp's origin
 * and the normal to zero.
 */
#include "game/vehicles/skateboard/VertRamp.h"

#include "engine/core/Transform.h"
#include "engine/data/Field.h"

namespace game {

using engine::Vector3;

void VertRamp::Describe(engine::TypeBuilder<VertRamp>& t) {
    engine::Field(t, "rampData", &VertRamp::rampData);
}

Vector3 VertRamp::TranslateCopingPosition() const {
    return transform()->TransformPoint(rampData ? rampData->copingPosition : Vector3::zero);
}

Vector3 VertRamp::TranslateVertNormal() const {
    return transform()->TransformDirection(rampData ? rampData->vertNormal : Vector3::zero).normalized();
}

Vector3 VertRamp::TranslateMinVertPoint() const {
    return transform()->TransformPoint(Vector3(0, rampData ? rampData->minVertY : 0.0f, 0));
}

// Only the height of the converted point is returned, so the ramp's position, scale and tilt all
// count.
float VertRamp::TranslateVertY(float y) const {
    return transform()->TransformPoint(Vector3(0, y, 0)).y;
}

}  // namespace game
