/*
 * Switches off a helicopter's flight and tilt controls once its health is used up. Update polls
 * the health and calls Deactive while either control is still enabled.
 */
#include "game/vehicles/aircraft/HelicopterControlDeactivator.h"

#include "engine/core/Log.h"
#include "game/core/health/Health.h"
#include "game/core/services/CustomUnityExtensions.h"
#include "game/vehicles/aircraft/HelicopterController.h"
#include "game/vehicles/aircraft/TiltController.h"

namespace game {

void HelicopterControlDeactivator::Awake() {
    controller = CustomUnityExtensions::GetComponentSafe<HelicopterController>(gameObject());
    tiltController = GetComponentInChildren<TiltController>();
    health = GetComponentInChildren<Health>();
    // This only logs; each later use tests its reference, so a helicopter without health simply
    // keeps its controls.
    if (!tiltController || !health)
        engine::Debug::LogErrorFormat("The tilt or the health of the helicopter '{0}' is missing.",
                                      gameObject()->name());
}

void HelicopterControlDeactivator::Update() {
    if (!health || health->GetCurrentHealth() > 0.0f)
        return;
    // Testing the enabled state avoids repeated work each frame, yet controls enabled again at
    // zero health are switched off again.
    if ((controller && controller->enabled()) || (tiltController && tiltController->enabled()))
        Deactive();
}

void HelicopterControlDeactivator::Deactive() {
    if (controller)
        controller->SetEnabled(false);
    if (tiltController)
        tiltController->SetEnabled(false);
}

}  // namespace game
