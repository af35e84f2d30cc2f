#include "game/gameplay/vehicleobjectives/ObjectiveUseVehicle.h"

#include "game/gameplay/quests/ObjectiveData.h"
#include "game/player/character/PlayerModel.h"
#include "game/vehicles/hub/VehicleComponents.h"

namespace game {

void ObjectiveUseVehicle::OnActivated() {
    VehicleComponents* vehicle = SpawnVehicle();
    if (Data())
        Data()->SetVehicle(vehicle);
}

void ObjectiveUseVehicle::OnUpdate(float) {
    VehicleComponents* vehicle = Vehicle();
    if (!vehicle)
        return;
    engine::Transform* player = Player() ? Player()->Transform() : nullptr;
    if (player && vehicle->driver.get() == player)
        Finish();
    else if (Data() && Data()->IsVehicleKilled)
        Fail();
}

void ObjectiveUseVehicle::OnVehicleDestroyed() {
    VehicleGameplayObjective::OnVehicleDestroyed();
    if (IsActive())
        Fail();
}

}  // namespace game
