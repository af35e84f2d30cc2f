// DogTargetManager: whom one of the player's dogs is after. Targets come from people who punch or shoot the
// player (queued while the dog is busy) and from the player's command to attack what he points at. A
// target the dog damaged and that then dies earns the dog a kill; a target too far from the player is
// dropped.
#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/ProjectSettings.h"
#include "game/ai/framework/ITargetManager.h"

namespace game {

class AbstractVehicleDriver;
class Dog;
class Health;

class DogTargetManager : public ITargetManager {
public:
    static constexpr float MAX_TARET_SELECTION_DISTANCE = 50.0f;
    static constexpr float MAX_TARGET_REACH_DISTANCE = 100.0f;
    static constexpr float RAYCAST_RADIUS = 2.0f;
    // Attackers of the player on this layer are answered.
    static constexpr int AttackerLayer = 12;

    explicit DogTargetManager(Dog* dog);
    ~DogTargetManager() override;
    DogTargetManager(const DogTargetManager&) = delete;
    DogTargetManager& operator=(const DogTargetManager&) = delete;

    engine::GameObject* GetTarget() override { return Target(); }
    engine::GameObject* GetVisibleTargetInRange() override { return nullptr; }
    engine::GameObject* Target() const;
    bool HasTarget() const { return static_cast<bool>(TargetHealth); }
    game::Health* GetTargetHealth() const { return TargetHealth.get(); }

    // The player's command: the nearest attackable thing in a 2 m wide cast along the camera's view.
    void SetTargetInDirection();
    // Takes the object (or the rider of the vehicle it is) unless a target is already set.
    void SetTarget(engine::GameObject* object);
    void RemoveTarget();
    // RemoveTarget and forget the queue.
    void Clean();
    // Drops the target once the dog is 100 m or more from the player.
    void ValidateTarget();
    // Gets the target's rider off the vehicle once: thrown off when the bite killed him, else stopped.
    void StopTargetDriver(bool kickOut);

    const std::vector<engine::Ref<engine::GameObject>>& Queue() const { return targetList; }

private:
    bool IsAttackable(engine::GameObject* object) const;
    engine::GameObject* NextTarget();
    void OnPlayerDamage(float damage, int damageType, engine::GameObject* agressor);
    void OnTargetDamage(float damage, int damageType, engine::GameObject* agressor);
    void OnTargetDie();

    engine::Ref<game::Health> TargetHealth;
    engine::LayerMask layerMask;
    Dog* dog;
    engine::Ref<game::Health> playerHealth;
    engine::Ref<AbstractVehicleDriver> driver;
    std::vector<engine::Ref<game::Health>> assistences;
    std::vector<engine::Ref<engine::GameObject>> targetList;
};

}  // namespace game
