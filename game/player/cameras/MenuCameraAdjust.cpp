/*
 * Awake looks up the orbit camera and disables it, or does nothing without one.
 */
#include "game/player/cameras/MenuCameraAdjust.h"

#include "game/core/services/ServiceLocator.h"
#include "game/player/cameras/PivraCamera.h"

namespace game {

void MenuCameraAdjust::Awake() {
    if (PivraCamera* camera = ServiceLocator::Get<PivraCamera>())
        camera->SetEnabled(false);
}

}  // namespace game
