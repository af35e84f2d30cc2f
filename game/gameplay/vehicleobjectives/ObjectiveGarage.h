// ObjectiveGarage: the player must store the quest vehicle in a given garage.
#pragma once

#include "game/gameplay/quests/GameplayObjective.h"

namespace game {

class GarageManager;
class VehiclePrefabId;

class ObjectiveGarage : public GameplayObjective {
public:
    engine::Ref<GarageManager> garage;

    ObjectiveGarage() = default;
    ObjectiveGarage(const ObjectiveGarage& other) : GameplayObjective(other), garage(other.garage) {}

    static void Describe(engine::TypeBuilder<ObjectiveGarage>& t);

protected:
    void OnActivated() override;
    void OnDeactivated() override;
    void OnUpdate(float deltaTime) override;

private:
    void OnVehicleGaraged(VehiclePrefabId* vehicle);
};

}  // namespace game
