#include "game/gameplay/vehicleobjectives/ObjectiveGarage.h"

#include "engine/data/Field.h"
#include "game/gameplay/garages/GarageManager.h"
#include "game/gameplay/quests/ObjectiveData.h"
#include "game/vehicles/hub/VehicleComponents.h"
#include "game/vehicles/hub/VehiclePrefabId.h"

namespace game {

void ObjectiveGarage::Describe(engine::TypeBuilder<ObjectiveGarage>& t) {
    t.Base<GameplayObjective>();
    engine::Field(t, "garage", &ObjectiveGarage::garage);
}

void ObjectiveGarage::OnActivated() {
    if (!garage)
        return;
    garage->VehicleGaraged.Remove(this, &ObjectiveGarage::OnVehicleGaraged);
    garage->VehicleGaraged.Add(this, &ObjectiveGarage::OnVehicleGaraged);
}

void ObjectiveGarage::OnDeactivated() {
    if (garage)
        garage->VehicleGaraged.Remove(this, &ObjectiveGarage::OnVehicleGaraged);
}

void ObjectiveGarage::OnVehicleGaraged(VehiclePrefabId* vehicle) {
    if (!IsActive() || !vehicle || !Data() || !Data()->Vehicle())
        return;
    if (vehicle->GetComponent<VehicleComponents>() == Data()->Vehicle())
        Finish();
}

void ObjectiveGarage::OnUpdate(float) {
    if (Data() && Data()->IsVehicleKilled)
        Fail();
}

}  // namespace game
