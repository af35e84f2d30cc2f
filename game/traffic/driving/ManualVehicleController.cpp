/*
 * Awake looks up the car once on the components root, and FixedUpdate then forwards the two public
 * inputs to it. Without a car an error is logged and every step returns early.
 */
#include "game/traffic/driving/ManualVehicleController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/core/services/CustomUnityExtensions.h"

namespace game {

void ManualVehicleController::Awake() {
    if (engine::GameObject* root = ComponentsRoot())
        vehicleController = root->GetComponent<IVehicleController>();
    if (!vehicleController)
        engine::Debug::LogError("ManualVehicleController '" + gameObject()->name() +
                                "' has no vehicle controller.");
    skidBrake = CustomUnityExtensions::GetComponentSafe<SkidBrake>(gameObject());
}

void ManualVehicleController::FixedUpdate() {
    if (!vehicleController)
        return;
    // Steering still gets through while the skid brake holds; only the throttle is dropped.
    if (skidBrake && skidBrake->IsBreaking())
        vehicleController->Move(HorizontalInput, 0, -1, 1);
    else
        vehicleController->Move(HorizontalInput, VerticalInput, 0, 0);
}

}  // namespace game
