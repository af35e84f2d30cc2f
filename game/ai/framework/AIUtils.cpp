/*
 * Answers two questions for AI bodies from the physics scene and the navigation mesh: what a thick
 * ray toward the player meets first, and which point near a target can be walked to. Both
 * functions keep nothing between calls, so an answer holds only for the moment it was asked. Each
 * resets its out parameter before any step that can fail, so a false result leaves no stale value
 * with the caller.
 */
#include "game/ai/framework/AIUtils.h"

#include <array>

#include "engine/core/GameObject.h"
#include "engine/nav/NavMesh.h"
#include "engine/physics/Physics.h"
#include "game/core/health/WhoIs.h"
#include "game/core/services/Layers.h"
#include "game/core/services/Tags.h"
#include "game/player/character/PlayerModel.h"
#include "game/player/character/PlayerMonitor.h"
#include "game/vehicles/hub/VehicleComponents.h"

namespace game {

using engine::Vector3;

namespace {

constexpr size_t HitBufferSize = 16;

// The layers "Default", "Player", "Enemy", "Impact", "Climbable" and "Ground".
constexpr int SightMask = 1 << Layers::Default | 1 << Layers::Player | 1 << Layers::Enemy |
                          1 << Layers::Impact | 1 << Layers::Climbable | 1 << Layers::Ground;

}  // namespace

bool AIUtils::CanSeePlayer(const Vector3& origin, PlayerModel* player, float distance, float verticalOffset,
                           bool& vehicleHit) {
    vehicleHit = false;
    engine::Transform* playerTransform = player ? player->Transform() : nullptr;
    if (!playerTransform)
        return false;
    // The vehicle of the player's car, bike, bicycle, gyroboard or skateboard driver.
    const PlayerMonitor* monitor = player->PlayerMonitor();
    const VehicleComponents* playerVehicle = monitor ? monitor->GetVehicle() : nullptr;
    const engine::Transform* playerVehicleRoot = playerVehicle ? playerVehicle->transform()->root() : nullptr;

    // The aim point gives only the direction; the cast length is distance, so the sphere can stop
    // short of the player or pass beyond him.
    const Vector3 aim = playerTransform->position() + Vector3::up * verticalOffset;
    const Vector3 direction = (aim - origin).normalized();
    std::array<engine::RaycastHit, HitBufferSize> hits;
    const int count = engine::Physics::SphereCastNonAlloc(origin, SightRadius, direction, hits, distance,
                                                          SightMask, engine::QueryTriggerInteraction::Ignore);
    if (count <= 0)
        return false;
    int nearest = 0;
    // The hits come in no promised order, so the smallest distance is searched for. With distances
    // 4, 2, 2 the index goes 0, 1, 2: on a tie the later entry wins.
    for (int i = 1; i < count; ++i)
        if (hits[i].distance() <= hits[nearest].distance())
            nearest = i;
    const engine::Collider* collider = hits[nearest].collider();
    if (!collider)
        return false;
    // Only the nearest hit is resolved, so an object outside the scanner mask gives an empty
    // result and hides whatever stands behind it.
    const WhoIsResult resolved = WhoIs::Resolve(collider, WhoIs::Masks().AIScanner());
    if (resolved.IsEmpty())
        return false;
    // Roots are compared, not colliders, so any part of the player's vehicle counts. Another
    // vehicle still returns true, with the flag left false.
    if (!resolved.gameObject->CompareTag(Tags::Player) && resolved.Compare(WhoIs::Masks().AllVehicles()) &&
        playerVehicleRoot && playerVehicleRoot == resolved.transform.get())
        vehicleHit = true;
    return true;
}

bool AIUtils::GetSafeNavmeshPosition(const Vector3& origin, const Vector3& targetPosition, int areaMask,
                                     Vector3& result, float maxDistance) {
    engine::NavMeshPath path;
    result = Vector3::zero;
    engine::NavMeshHit hit;
    // The target is snapped to the mesh first, because the path is then asked for to that snapped
    // point.
    if (!engine::NavMesh::SamplePosition(targetPosition, hit, maxDistance, areaMask))
        return false;
    if (!engine::NavMesh::CalculatePath(origin, hit.position, areaMask, path))
        return false;
    switch (path.status()) {
        case engine::NavMeshPathStatus::PathComplete:
            result = hit.position;
            return true;
        case engine::NavMeshPathStatus::PathPartial:
            if (!path.corners().empty())
                result = path.corners().back();
            return true;
        case engine::NavMeshPathStatus::PathInvalid:
            return false;
    }
    return true;
}

}  // namespace game
