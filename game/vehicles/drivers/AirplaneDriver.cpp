/*
 * Fits the airplane into the seated-driver sequence by routing the base class's hooks to the
 * vehicle's AirplaneManager. The manager is switched on for this character's game object, queried
 * for being active, and switched off on leaving. Each of these hooks tolerates an airplane without
 * a manager: it then counts as inactive, and switching does nothing. Seating and leaving are also
 * announced on the message hub.
 */
#include "game/vehicles/drivers/AirplaneDriver.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/core/services/MessageID.h"
#include "game/core/services/ServiceLocator.h"
#include "game/player/cameras/CameraManager.h"
#include "game/vehicles/aircraft/AirplaneManager.h"
#include "game/vehicles/hub/VehicleComponents.h"
#include "game/vehicles/hub/VehicleHandleSensor.h"

namespace game {

bool AirplaneDriver::Runnable(bool useTargetTrigger) {
    const engine::Collider* handle = vehicleHandleSensor ? vehicleHandleSensor->GetTrigger() : nullptr;
    const VehicleComponents* sensed =
        handle ? handle->transform()->root()->gameObject()->GetComponent<VehicleComponents>() : nullptr;
    // The vehicle component is looked up on the root of the touched handle's hierarchy, so a
    // handle of another vehicle kind fails here.
    return AbstractVehicleDriver::Runnable(useTargetTrigger) && sensed &&
           sensed->type == VehicleType::Airplane;
}

bool AirplaneDriver::Running() {
    // Narrower than the running flag: it turns false as soon as the vehicle reference is gone.
    return running && vehicleComponents && vehicleComponents->type == VehicleType::Airplane;
}

void AirplaneDriver::Stop() {
    // Tests the flag rather than Running(), so the parameter is still cleared when the airplane no
    // longer exists.
    if (!running)
        return;
    if (VehicleComponents* vehicle = vehicleComponents.get())
        if (AirplaneManager* manager = vehicle->airplaneManager.get())
            manager->Deactivate();
    SetUseVehicleParameter(false);
}

void AirplaneDriver::SetVehicled(bool vehicled, VehicleComponents* vehicle, bool fixRotation) {
    SeatedVehicleDriver::SetVehicled(vehicled, vehicle, fixRotation);
    // Sent after the base call, so receivers run once seating or restoring is done.
    ServiceLocator::SendMessage(vehicled ? MessageID::Airplane::Enter : MessageID::Airplane::Leave, this,
                                engine::Ref<engine::Object>(vehicle));
}

void AirplaneDriver::ActivateManager(VehicleComponents& vehicle) {
    if (AirplaneManager* manager = vehicle.airplaneManager.get())
        manager->Activate(gameObject());
}

bool AirplaneDriver::ManagerActive(const VehicleComponents& vehicle) const {
    const AirplaneManager* manager = vehicle.airplaneManager.get();
    return manager && manager->IsActive();
}

void AirplaneDriver::DeactivateManager(VehicleComponents& vehicle) {
    if (AirplaneManager* manager = vehicle.airplaneManager.get())
        manager->Deactivate();
}

void AirplaneDriver::ShowVehicleCamera(VehicleComponents& vehicle) {
    if (cameraManager)
        cameraManager->SetAircraftCamera(vehicle.cameraTarget.get());
}

}  // namespace game
