#include "game/gameplay/vehicleobjectives/VehicleGameplayObjective.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ProjectSettings.h"
#include "engine/data/Field.h"
#include "game/ai/framework/AIController.h"
#include "game/ai/spawners/AIVehicleSpawner.h"
#include "game/ai/spawners/DestroyGameObject.h"
#include "game/ai/spawners/VehicleSpawner.h"
#include "game/core/health/Health.h"
#include "game/core/services/PhysicsUtils.h"
#include "game/core/services/ServiceLocator.h"
#include "game/player/character/PlayerModel.h"
#include "game/traffic/jobs/TaxiDispatching.h"
#include "game/vehicles/hub/VehicleComponents.h"
#include "game/vehicles/hub/VehicleType.h"

namespace game {

void VehicleGameplayObjective::Describe(engine::TypeBuilder<VehicleGameplayObjective>& t) {
    t.Base<GameplayObjective>();
    engine::Field(t, "inSceneVehicle", &VehicleGameplayObjective::inSceneVehicle);
    engine::Field(t, "vehicleToSpawn", &VehicleGameplayObjective::vehicleToSpawn);
    engine::Field(t, "spawnPosition", &VehicleGameplayObjective::spawnPosition);
}

void VehicleGameplayObjective::OnInitialized() {
    if (inSceneVehicle || !vehicleToSpawn)
        return;
    layerMask = static_cast<int>(
        engine::LayerMask::GetMask({"Enemy", "Impact", "Player", "Climbable", "Ignore Raycast"}).value);
    const bool hasAI = vehicleToSpawn->GetComponent<AIController>() != nullptr;
    if (vehicleToSpawn->type == VehicleType::Mech && hasAI)
        mechAISpawner = ServiceLocator::Get<AIMechSpawner>();
    else if (vehicleToSpawn->type == VehicleType::Tank && hasAI)
        tankAISpawner = ServiceLocator::Get<AITankSpawner>();
    else
        carSpawner = ServiceLocator::Get<VehicleSpawner>();
}

void VehicleGameplayObjective::OnStateChanged() {
    if (CurrentState() == State::Inactive)
        StopWatching();
}

VehicleComponents* VehicleGameplayObjective::SpawnVehicle() {
    vehicle = inSceneVehicle ? inSceneVehicle.get() : CreateVehicle();
    if (!vehicle)
        return nullptr;
    destroyer = vehicle->GetComponent<DestroyGameObject>();
    StopWatching();
    health = vehicle->health ? vehicle->health.get() : vehicle->GetComponent<Health>();
    if (health)
        health->OnDie.Add(this, &VehicleGameplayObjective::OnHealthDied);
    // A quest's taxi, ambulance or bus offers no passenger jobs.
    if (auto* dispatcher = vehicle->GetComponent<TaxiDispatching>())
        dispatcher->SetEnabled(false);
    return vehicle.get();
}

VehicleComponents* VehicleGameplayObjective::CreateVehicle() {
    if (!vehicleToSpawn)
        return nullptr;
    engine::Vector3 position = spawnPosition ? spawnPosition->position() : engine::Vector3::zero;
    if (auto* controller = vehicleToSpawn->GetComponent<AIController>()) {
        AIVehicleSpawner* spawner = vehicleToSpawn->type == VehicleType::Tank   ? tankAISpawner.get()
                                    : vehicleToSpawn->type == VehicleType::Mech ? mechAISpawner.get()
                                                                                : nullptr;
        if (!spawner) {
            engine::Debug::LogErrorFormat("Not supported Vehicle AI type {0}",
                                          static_cast<int>(vehicleToSpawn->type));
            return nullptr;
        }
        AIController* spawned = spawner->SpawnAI(controller, position);
        return spawned ? spawned->GetComponent<VehicleComponents>() : nullptr;
    }
    engine::Transform* player = Player() ? Player()->Transform() : nullptr;
    if (!spawnPosition && player)
        position = PhysicsUtils::GetValidSpherePosition(player->position(), player->forward(), SearchRadius,
                                                        SearchStart, SearchMax, SearchAngle, layerMask);
    // The vehicle is made where the spawn position or the free-place search put it (not at the
    // objective's own position, where it could stand inside something).
    engine::GameObject* made =
        carSpawner ? carSpawner->SpawnVehicle(position, vehicleToSpawn->gameObject()) : nullptr;
    return made ? made->GetComponent<VehicleComponents>() : nullptr;
}

void VehicleGameplayObjective::StopWatching() {
    if (health)
        health->OnDie.Remove(this, &VehicleGameplayObjective::OnHealthDied);
}

void VehicleGameplayObjective::EnableDestroyer(bool enabled) {
    if (destroyer)
        destroyer->SetEnabled(enabled);
}

void VehicleGameplayObjective::DestroyVehicle() {
    StopWatching();
    if (vehicle)
        engine::Object::Destroy(vehicle.get());
    vehicle = nullptr;
}

}  // namespace game
