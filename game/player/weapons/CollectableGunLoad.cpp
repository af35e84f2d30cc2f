/*
 * Registers the pick-up's ammunition as a data field, after the fields of its base.
 */
#include "game/player/weapons/CollectableGunLoad.h"

#include "engine/data/Field.h"

namespace game {

void CollectableGunLoad::Describe(engine::TypeBuilder<CollectableGunLoad>& t) {
    t.Base<CollectableItem>();
    engine::Field(t, "gunLoad", &CollectableGunLoad::gunLoad);
}

}  // namespace game
