#include "game/gameplay/vehicleobjectives/ObjectiveFollowVehicle.h"

#include <limits>

#include "engine/core/Log.h"
#include "engine/core/ProjectSettings.h"
#include "engine/data/Field.h"
#include "game/ai/spawners/DestroyGameObject.h"
#include "game/ai/spawners/VehicleSpawner.h"
#include "game/core/services/PhysicsUtils.h"
#include "game/core/services/ServiceLocator.h"
#include "game/gameplay/quests/ObjectiveData.h"
#include "game/player/character/PlayerModel.h"
#include "game/vehicles/hub/VehicleComponents.h"
#include "game/vehicles/hub/VehiclePrefabId.h"

namespace game {

void ObjectiveFollowVehicle::Describe(engine::TypeBuilder<ObjectiveFollowVehicle>& t) {
    t.Base<GameplayObjective>();
    engine::Field(t, "vehiclePrefab", &ObjectiveFollowVehicle::vehiclePrefab);
    engine::Field(t, "spawnPoint", &ObjectiveFollowVehicle::spawnPoint);
    engine::Field(t, "successDistance", &ObjectiveFollowVehicle::successDistance);
    engine::Field(t, "autoFailDistance", &ObjectiveFollowVehicle::autoFailDistance);
}

void ObjectiveFollowVehicle::OnInitialized() {
    spawner = ServiceLocator::Get<VehicleSpawner>();
    layerMask = static_cast<int>(
        engine::LayerMask::GetMask({"Enemy", "Impact", "Player", "Climbable", "Ignore Raycast"}).value);
}

void ObjectiveFollowVehicle::OnActivated() {
    engine::Transform* origin = spawnPoint ? spawnPoint.get() : transform();
    engine::Vector3 position = origin->position();
    if (!PhysicsUtils::IsValidPosition(position, SpawnRadius, layerMask))
        position = PhysicsUtils::GetValidSpherePosition(position, origin->forward(), SpawnRadius, 1.0f, 10.0f,
                                                        15.0f, layerMask);
    VehiclePrefabId* made = spawner && vehiclePrefab
                                ? spawner->SpawnAIVehicle(vehiclePrefab.get(), position, origin->rotation())
                                : nullptr;
    VehicleComponents* car = made ? made->GetComponent<VehicleComponents>() : nullptr;
    if (!car) {
        // Nothing to follow: the objective fails rather than wait for its time limit.
        engine::Debug::LogErrorFormat("Objective '{0}': no car to follow could be made.", name());
        Fail();
        return;
    }
    if (Data())
        Data()->SetVehicle(car);
    if (auto* despawner = car->GetComponent<DestroyGameObject>())
        despawner->SetEnabled(false);
}

float ObjectiveFollowVehicle::PlayerDistance() const {
    engine::Transform* player = Player() ? Player()->Transform() : nullptr;
    VehicleComponents* car = Data() ? Data()->Vehicle() : nullptr;
    if (!player || !car)
        return std::numeric_limits<float>::infinity();
    return engine::Vector3::Distance(player->position(), car->transform()->position());
}

void ObjectiveFollowVehicle::OnUpdate(float) {
    if (!Data())
        return;
    if (Data()->IsVehicleKilled) {
        Fail();
        return;
    }
    VehicleComponents* car = Data()->Vehicle();
    if (!car)
        return;
    if (!car->driver || PlayerDistance() > autoFailDistance)
        Fail();
}

void ObjectiveFollowVehicle::OnTimeIsUp() {
    if (PlayerDistance() <= successDistance)
        Finish();
    else
        Fail();
}

engine::Vector3 ObjectiveFollowVehicle::GetNavigationPosition() const {
    VehicleComponents* car = Data() ? Data()->Vehicle() : nullptr;
    return car ? car->transform()->position() : ObjectPosition();
}

void ObjectiveFollowVehicle::OnDeactivated() {
    VehicleComponents* car = Data() ? Data()->Vehicle() : nullptr;
    if (car)
        if (auto* despawner = car->GetComponent<DestroyGameObject>())
            despawner->SetEnabled(true);
}

}  // namespace game
