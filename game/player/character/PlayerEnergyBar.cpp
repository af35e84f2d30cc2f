/*
 * Fills in the bar's energy source from the tagged player when none is set.
 */
#include "game/player/character/PlayerEnergyBar.h"

#include "engine/core/GameObject.h"
#include "game/core/health/EnergyScript.h"
#include "game/core/services/ServiceLocator.h"
#include "game/core/services/Tags.h"

namespace game {

void PlayerEnergyBar::Start() {
    // An energy already set wins over the player's.
    if (energy)
        return;
    if (engine::GameObject* player = ServiceLocator::GetGameObject(Tags::Player))
        energy = player->GetComponent<EnergyScript>();
}

}  // namespace game
