// ObjectivePickupPassenger: the player must stop his vehicle next to a waiting person, who then walks (or
// runs) to the passenger door and gets in to stay; the person is the quest NPC from then on.
#pragma once

#include "engine/core/Transform.h"
#include "game/ai/pools/EnemyType.h"
#include "game/gameplay/quests/GameplayObjective.h"

namespace game {

class CarDriver;
class DestroyGameObject;
class HumanSpawner;
class NavmeshWalker;
class VehicleComponents;

class ObjectivePickupPassenger : public GameplayObjective {
public:
    EnemyType passengerType = EnemyType::Civil;
    engine::Ref<engine::Transform> passengerPosition;
    bool runToVehicle = false;
    float stopDistance = 5.0f;

    ObjectivePickupPassenger() = default;
    ObjectivePickupPassenger(const ObjectivePickupPassenger& other)
        : GameplayObjective(other),
          passengerType(other.passengerType),
          passengerPosition(other.passengerPosition),
          runToVehicle(other.runToVehicle),
          stopDistance(other.stopDistance) {}

    CarDriver* Passenger() const { return passengerDriver.get(); }

    static void Describe(engine::TypeBuilder<ObjectivePickupPassenger>& t);

protected:
    void OnInitialized() override;
    void OnActivated() override;
    void OnDeactivated() override;
    void OnReset() override;
    void OnUpdate(float deltaTime) override;

private:
    // The player's vehicle when it can take the person now: near the place, driven by him, slow enough.
    VehicleComponents* PickupVehicle() const;

    // Runtime state
    engine::Ref<CarDriver> passengerDriver;
    engine::Ref<NavmeshWalker> passengerWalker;
    engine::Ref<DestroyGameObject> passengerDestroyer;
    engine::Ref<HumanSpawner> humanSpawner;
};

}  // namespace game
