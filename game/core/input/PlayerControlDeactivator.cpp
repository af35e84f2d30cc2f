/*
 * Clears the controlled flag of the PlayerController found through the service locator, and does
 * nothing when none is found.
 */
#include "game/core/input/PlayerControlDeactivator.h"

#include "game/core/services/ServiceLocator.h"
#include "game/player/motor/PlayerController.h"

namespace game {

void PlayerControlDeactivator::Awake() {
    if (PlayerController* controller = ServiceLocator::Get<PlayerController>())
        controller->controlled = false;
}

}  // namespace game
