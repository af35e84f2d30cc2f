/*
 * Measures the distance from the main camera to the vehicle in each frame and switches the wheel
 * animation by it. Without an animator, or while no camera is found, LateUpdate leaves the
 * animation as it is.
 */
#include "game/traffic/car/VehicleAnimatorController.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/Field.h"
#include "game/core/services/ServiceLocator.h"
#include "game/core/services/Tags.h"

namespace game {

void VehicleAnimatorController::Describe(engine::TypeBuilder<VehicleAnimatorController>& t) {
    engine::Field(t, "minimalDistance", &VehicleAnimatorController::minimalDistance);
}

void VehicleAnimatorController::Awake() {
    vehicleAnimator = GetComponent<IVehicleAnimator>();
    if (!vehicleAnimator)
        engine::Debug::LogError("VehicleAnimatorController: '" + gameObject()->name() +
                                "' has no vehicle animator.");
}

void VehicleAnimatorController::LateUpdate() {
    if (!vehicleAnimator)
        return;
    // The camera may not exist yet when the vehicle is made, so the lookup is repeated until it
    // succeeds.
    if (!mainCamera)
        mainCamera = ServiceLocator::GetGameObject(Tags::MainCamera, false);
    if (!mainCamera)
        return;
    const float distance = (mainCamera->transform()->position() - transform()->position()).magnitude();
    // The flag is set before Animate so that it counts in the same frame. With the default 20, a
    // vehicle at 19.9 m is animated and one at exactly 20 m is not.
    vehicleAnimator->SetAnimated(distance < minimalDistance);
    vehicleAnimator->Animate(engine::Time::deltaTime());
}

}  // namespace game
