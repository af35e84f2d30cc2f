// ObjectiveUseVehicle: the player must get into the quest vehicle, which the following objectives keep.
#pragma once

#include "game/gameplay/vehicleobjectives/VehicleGameplayObjective.h"

namespace game {

class ObjectiveUseVehicle : public VehicleGameplayObjective {
public:
    static void Describe(engine::TypeBuilder<ObjectiveUseVehicle>& t) { t.Base<VehicleGameplayObjective>(); }

protected:
    void OnActivated() override;
    void OnUpdate(float deltaTime) override;
    void OnVehicleDestroyed() override;
};

}  // namespace game
