// SeatedVehicleDriver: the base of the drivers of the vehicles only the player drives (helicopter,
// airplane, tank, mech). There is no walk to the handle, no door and no throw-out: on the first frame after
// Run the character is put on the seat and the vehicle's own manager takes over; the driver then waits
// until the manager turns inactive (its Stop, or the helicopter's landing) and puts the character back
// outside. The kinds name their manager, camera and panel.
#pragma once

#include "game/core/panels/PanelType.h"
#include "game/vehicles/drivers/AbstractVehicleDriver.h"

namespace game {

class SeatedVehicleDriver : public AbstractVehicleDriver {
public:
    void Update() override;

    static void Describe(engine::TypeBuilder<SeatedVehicleDriver>& t) { t.Base<AbstractVehicleDriver>(); }

protected:
    // The kind's manager of the remembered vehicle (each may be absent).
    virtual void ActivateManager(VehicleComponents& vehicle) = 0;
    virtual bool ManagerActive(const VehicleComponents& vehicle) const = 0;
    // Harmless when already inactive; the helicopter has none.
    virtual void DeactivateManager(VehicleComponents&) {}
    // The airplane, tank and mech put the character at the handle on leaving; the helicopter does not.
    virtual bool LeavesAtHandle() const { return true; }
    // The airplane's leave message carries the vehicle.
    virtual bool LeavesWithVehicle() const { return false; }
    virtual PanelType SeatedPanel() const = 0;
    // The camera that follows the vehicle: the vehicle camera unless the kind has its own.
    virtual void ShowVehicleCamera(VehicleComponents& vehicle);

private:
    void SitDown(VehicleComponents& vehicle);
    void Leave(VehicleComponents& vehicle);
};

}  // namespace game
