/*
 * Registers the gun type, magazine rounds and reserve of a load as data fields.
 */
#include "game/player/weapons/GunLoad.h"

#include "engine/data/Field.h"

namespace game {

void GunLoad::Describe(engine::TypeBuilder<GunLoad>& t) {
    engine::Field(t, "gunType", &GunLoad::gunType);
    engine::Field(t, "ammo", &GunLoad::ammo);
    engine::Field(t, "reserveAmmo", &GunLoad::reserveAmmo);
}

}  // namespace game
