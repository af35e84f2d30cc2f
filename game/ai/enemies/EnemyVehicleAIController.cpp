/*
 * Gathers the parts that the tank and mech controllers share and answers the states' questions
 * about the target. FindCommonParts has to run first, since health reads as zero until it has.
 * Visibility builds on GetTarget, then narrows by distance and by line of sight.
 */
#include "game/ai/enemies/EnemyVehicleAIController.h"

#include "game/ai/framework/AIUtils.h"
#include "game/core/health/Health.h"
#include "game/core/services/ServiceLocator.h"
#include "game/player/character/PlayerModel.h"
#include "game/player/weapons/WeaponController.h"

namespace game {

EnemyVehicleAIController::EnemyVehicleAIController() = default;
// Copies only the raycast point of this class; the collaborators stay empty, so a copy has to find
// its own through FindCommonParts.
EnemyVehicleAIController::EnemyVehicleAIController(const EnemyVehicleAIController& other)
    : AIController(other), raycastPosition(other.raycastPosition) {}
EnemyVehicleAIController::~EnemyVehicleAIController() = default;

void EnemyVehicleAIController::FindCommonParts() {
    navmeshAgent = GetComponent<engine::NavMeshAgent>();
    // Cleared so that a repeated call doesn't list the guns twice; the search also takes in
    // inactive children.
    weaponControllers.clear();
    for (WeaponController* w : GetComponentsInChildren<WeaponController>(true))
        weaponControllers.emplace_back(w);
    health = GetComponent<game::Health>();
    player = ServiceLocator::GetPlayerModel();
}

void EnemyVehicleAIController::OnSpawn(const engine::Vector3& position) {
    transform()->SetPosition(position);
    // The agent keeps its own position on the mesh, so moving the transform alone would leave the
    // two apart.
    if (navmeshAgent && navmeshAgent->enabled())
        navmeshAgent->Warp(position);
}

float EnemyVehicleAIController::Health() {
    return health ? health->GetCurrentHealth() : 0.0f;
}

engine::GameObject* EnemyVehicleAIController::GetTarget() {
    // Tried again here in case the player model did not exist at initialisation.
    if (!player)
        player = ServiceLocator::GetPlayerModel();
    engine::GameObject* o = player ? player->GameObject() : nullptr;
    if (!o || !player->Health() || player->Health()->GetCurrentHealth() <= 0.0f)
        return nullptr;
    return o;
}

engine::GameObject* EnemyVehicleAIController::GetVisibleTargetInRange(float range) {
    engine::GameObject* target = GetTarget();
    if (!target)
        return nullptr;
    // The cheap distance test comes before the sight check.
    if (engine::Vector3::Distance(transform()->position(), target->transform()->position()) > range)
        return nullptr;
    const engine::Vector3 from = raycastPosition ? raycastPosition->position() : transform()->position();
    bool vehicleHit = false;
    return AIUtils::CanSeePlayer(from, player, range, PLAYER_VERTICAL_OFFSET, vehicleHit) ? target : nullptr;
}

}  // namespace game
