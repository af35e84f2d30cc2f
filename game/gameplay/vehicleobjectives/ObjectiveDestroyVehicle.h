// ObjectiveDestroyVehicle: the player must wreck a vehicle (not made the quest vehicle: no arrow).
#pragma once

#include "game/gameplay/vehicleobjectives/VehicleGameplayObjective.h"

namespace game {

class ObjectiveDestroyVehicle : public VehicleGameplayObjective {
public:
    static void Describe(engine::TypeBuilder<ObjectiveDestroyVehicle>& t) {
        t.Base<VehicleGameplayObjective>();
    }

protected:
    void OnActivated() override;
    void OnVehicleDestroyed() override;
};

}  // namespace game
