/*
 * Hands a magic action to the melee controller and holds its own flag until Update finds
 * MagicDuration over.
 */
#include "game/player/powers/MagicController.h"

#include "game/core/services/CustomUnityExtensions.h"
#include "game/player/melee/AdvancedFightController.h"

namespace game {

void MagicController::Awake() {
    fightController = CustomUnityExtensions::GetComponentSafe<AdvancedFightController>(gameObject());
}

void MagicController::Run() {
    // Raised even without a fight controller, so the action still runs its time.
    action = true;
    if (fightController) {
        fightController->Run();
        fightController->Control(true, true, true);
    }
    checkMagicDelayTimer.Run(MagicDuration);
}

void MagicController::Update() {
    if (action && checkMagicDelayTimer.Done()) {
        action = false;
        checkMagicDelayTimer.Stop();
    }
}

}  // namespace game
