/*
 * Shows the burned body in place of the intact one; nothing here swaps them back.
 */
#include "game/player/character/PlayerExplosion.h"

#include "engine/data/Field.h"

namespace game {

void PlayerExplosion::Describe(engine::TypeBuilder<PlayerExplosion>& t) {
    engine::Field(t, "notBurnedGO", &PlayerExplosion::notBurnedGO);
    engine::Field(t, "burnedGO", &PlayerExplosion::burnedGO);
    t.Method("Explode", &PlayerExplosion::Explode);
}

void PlayerExplosion::Explode() {
    // Either object may be unset, and a repeated call just sets the same states again.
    if (notBurnedGO)
        notBurnedGO->SetActive(false);
    if (burnedGO)
        burnedGO->SetActive(true);
}

}  // namespace game
