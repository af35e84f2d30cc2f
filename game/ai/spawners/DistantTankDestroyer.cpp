/*
 * Checks every two seconds whether an undriven vehicle has been left too far from the player, and
 * if so reports its position to its spawn point and destroys it.
 */
#include "game/ai/spawners/DistantTankDestroyer.h"

#include "game/ai/spawners/TankSpawnPoint.h"
#include "game/core/services/ServiceLocator.h"
#include "game/core/services/Tags.h"
#include "game/vehicles/hub/VehicleComponents.h"

namespace game {

void DistantTankDestroyer::Awake() {
    vehicle = GetComponent<VehicleComponents>();
    checkTimer.Run(CheckInterval);
}

void DistantTankDestroyer::Update() {
    if (!checkTimer.Done())
        return;
    checkTimer.Run(CheckInterval);
    if (!player)
        if (engine::GameObject* o = ServiceLocator::GetGameObject(Tags::Player, false))
            player = o->transform();
    // A vehicle with a driver stays at any distance; without a player there is nothing to measure
    // from, so the next check tries again.
    if (!player || (vehicle && vehicle->driver))
        return;
    if (engine::Vector3::Distance(transform()->position(), player->position()) <= DestroyDistance)
        return;
    if (SpawnPoint)
        SpawnPoint->SetLostDistant(transform()->position());
    engine::Object::Destroy(gameObject());
}

}  // namespace game
