/*
 * Polls the pauser on each update and finishes once the game runs; a missing pauser counts as not
 * paused.
 */
#include "game/gameplay/objectives/ObjectiveText.h"

#include "game/core/panels/Pauser.h"
#include "game/core/services/ServiceLocator.h"

namespace game {

void ObjectiveText::OnInitialized() {
    pauser = ServiceLocator::Get<Pauser>();
}

void ObjectiveText::OnUpdate(float) {
    if (!pauser || !pauser->IsGamePaused())
        Finish();
}

}  // namespace game
