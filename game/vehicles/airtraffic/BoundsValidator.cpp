/*
 * Tests with a single physics overlap query whether a route's box is free of obstacles.
 */
#include "game/vehicles/airtraffic/BoundsValidator.h"

#include "engine/data/Field.h"
#include "engine/physics/Physics.h"

namespace game {

void BoundsValidator::Describe(engine::TypeBuilder<BoundsValidator>& t) {
    engine::Field(t, "bounds", &BoundsValidator::bounds);
    engine::Field(t, "color", &BoundsValidator::color);
}

bool BoundsValidator::Validate(int layerMask) {
    // The centre is added along world axes, so turning the validator turns the box about its own
    // centre without moving it.
    return engine::Physics::OverlapBoxNonAlloc(transform()->position() + bounds.center, bounds.extents,
                                               colliders, transform()->rotation(), layerMask,
                                               engine::QueryTriggerInteraction::Ignore) == 0;
}

}  // namespace game
