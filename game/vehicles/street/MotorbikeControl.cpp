/*
 * Registers the two wheel colliders as data fields, so that they can be set by name.
 */
#include "game/vehicles/street/MotorbikeControl.h"

#include "engine/data/Field.h"

namespace game {

void MotorbikeControl::Describe(engine::TypeBuilder<MotorbikeControl>& t) {
    engine::Field(t, "backWheel", &MotorbikeControl::backWheel);
    engine::Field(t, "frontWheel", &MotorbikeControl::frontWheel);
}

}  // namespace game
