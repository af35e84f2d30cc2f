/*
 * Raises ControllerDestroy before clearing it; the other order would tell nobody.
 */
#include "game/ai/framework/AIController.h"

namespace game {

void AIController::OnDestroy() {
    ControllerDestroy.Raise(this);
    ControllerDestroy.Clear();
}

}  // namespace game
