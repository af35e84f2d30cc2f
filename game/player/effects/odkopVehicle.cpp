/*
 * Gives the object's own rigid body one explosion push, centred on the object's position, when it
 * starts; without a rigid body nothing happens.
 */
#include "game/player/effects/odkopVehicle.h"

#include "engine/data/Field.h"
#include "engine/physics/Rigidbody.h"

namespace game {

void odkopVehicle::Describe(engine::TypeBuilder<odkopVehicle>& t) {
    engine::Field(t, "radius", &odkopVehicle::radius);
    engine::Field(t, "power", &odkopVehicle::power);
}

void odkopVehicle::Start() {
    if (auto* body = GetComponent<engine::Rigidbody>())
        body->AddExplosionForce(power, transform()->position(), radius, 3.0f);
}

}  // namespace game
