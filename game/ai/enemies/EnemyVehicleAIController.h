// EnemyVehicleAIController: what the enemy tank and mech controllers share. Each is its own AI body and
// target manager: the target is the living player, in range when near enough and seen from the vehicle's
// raycast point. It finds the navigation agent, guns and health on its object, and places the agent where
// it spawns.
#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/nav/NavMeshAgent.h"
#include "game/ai/framework/AIController.h"
#include "game/ai/framework/IAIEntity.h"
#include "game/ai/framework/ITargetManager.h"

namespace game {

class Health;
class PlayerModel;
class WeaponController;

class EnemyVehicleAIController : public AIController, public IAIEntity, public ITargetManager {
public:
    static constexpr float PLAYER_VERTICAL_OFFSET = 1.0f;

    EnemyVehicleAIController();
    EnemyVehicleAIController(const EnemyVehicleAIController& other);
    ~EnemyVehicleAIController() override;

    engine::Ref<engine::Transform> raycastPosition;

    // IAIEntity
    engine::GameObject* Owner() override { return gameObject(); }
    ITargetManager* TargetManager() override { return this; }
    engine::NavMeshAgent* NavMeshAgent() override { return navmeshAgent.get(); }
    float Health() override;

    // ITargetManager
    engine::GameObject* GetTarget() override;
    engine::GameObject* GetVisibleTargetInRange() override {
        return GetVisibleTargetInRange(GetWeaponRange());
    }
    engine::GameObject* GetVisibleTargetInRange(float range);

protected:
    void OnSpawn(const engine::Vector3& position) override;
    // Finds the navigation agent, the guns in the children, the health and the player.
    void FindCommonParts();

    // Collaborators found at initialisation
    std::vector<engine::Ref<WeaponController>> weaponControllers;
    engine::Ref<engine::NavMeshAgent> navmeshAgent;
    PlayerModel* player = nullptr;
    engine::Ref<game::Health> health;
};

}  // namespace game
