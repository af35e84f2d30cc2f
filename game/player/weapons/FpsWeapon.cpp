/*
 * Registers the model's gun type and its scope field of view as data fields.
 */
#include "game/player/weapons/FpsWeapon.h"

#include "engine/data/Field.h"

namespace game {

void FpsWeapon::Describe(engine::TypeBuilder<FpsWeapon>& t) {
    engine::Field(t, "type", &FpsWeapon::type);
    engine::Field(t, "fieldOfView", &FpsWeapon::fieldOfView);
}

}  // namespace game
