/*
 * Binds the bar to the tagged player's health.
 */
#include "game/player/character/PlayerHealthBar.h"

#include "game/core/health/Health.h"
#include "game/core/services/CustomUnityExtensions.h"
#include "game/core/services/ServiceLocator.h"
#include "game/core/services/Tags.h"

namespace game {

void PlayerHealthBar::Start() {
    engine::GameObject* player = ServiceLocator::GetGameObject(Tags::Player);
    // Replaces a health set earlier, unlike PlayerEnergyBar, and clears it when no player is
    // found.
    health = player ? CustomUnityExtensions::GetComponentSafe<Health>(player) : nullptr;
}

}  // namespace game
