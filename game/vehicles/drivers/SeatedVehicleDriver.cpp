/*
 * Moves a character through two steps that moveTowardVehicleHandle tells apart: while it is set,
 * Update seats him and activates the manager; afterwards Update polls the manager and takes him
 * out when it is inactive. The derived drivers' Stop methods therefore act on the manager and
 * leave the exit to Update.
 */
#include "game/vehicles/drivers/SeatedVehicleDriver.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/core/panels/PanelsManager.h"
#include "game/player/cameras/CameraManager.h"
#include "game/vehicles/hub/VehicleComponents.h"

namespace game {

void SeatedVehicleDriver::Update() {
    if (!running)
        return;
    VehicleComponents* vehicle = vehicleComponents.get();
    if (!vehicle) {
        // The vehicle is gone: the character is restored on foot.
        SetVehicled(false, nullptr, true);
        return;
    }
    if (moveTowardVehicleHandle) {
        SitDown(*vehicle);
        // The manager is first polled on the next update, so a vehicle without one is left one
        // frame after sitting down.
        return;
    }
    if (!ManagerActive(*vehicle))
        Leave(*vehicle);
}

void SeatedVehicleDriver::SitDown(VehicleComponents& vehicle) {
    moveTowardVehicleHandle = false;
    SetUseVehicleParameter(true);
    if (engine::Transform* seat = vehicle.sitPoint.get())
        transform()->SetPositionAndRotation(seat->position(), seat->rotation());
    // Set before the manager is activated, so a manager that reads the driver at that moment finds
    // him.
    vehicle.driver = transform();
    ActivateManager(vehicle);
    // Comes before the camera and panel calls, which use the managers it looks up.
    FindPlayerServices();
    if (!isPlayer)
        return;
    ShowVehicleCamera(vehicle);
    if (panelsManager)
        panelsManager->ShowPanel(SeatedPanel());
}

void SeatedVehicleDriver::Leave(VehicleComponents& vehicle) {
    if (LeavesAtHandle())
        if (engine::Collider* handle = vehicle.handleTrigger.get())
            transform()->SetPosition(handle->transform()->position());
    SetVehicled(false, LeavesWithVehicle() ? &vehicle : nullptr, true);
    // Works on the reference passed in, so it reaches the right vehicle whatever SetVehicled has
    // done to vehicleComponents.
    DeactivateManager(vehicle);
    if (isPlayer)
        ShowPlayerView();
}

void SeatedVehicleDriver::ShowVehicleCamera(VehicleComponents& vehicle) {
    if (cameraManager)
        cameraManager->SetVehicleCamera(&vehicle);
}

}  // namespace game
