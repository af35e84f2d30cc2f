// MechAIController: an enemy mech hunting the player like the enemy tank, walking instead of driving and
// turning its cabin instead of a turret. A mech with a jetpack arrives from the air and first falls and
// lands. Weapons without a range limit (range 0 or less) reach the player at any distance.
#pragma once

#include <memory>
#include <vector>

#include "game/ai/enemies/EnemyVehicleAIController.h"
#include "game/ai/framework/AIStateMachine.h"

namespace game {

class MechCabinRotator;
class MechController;
class WeaponController;

class MechAIStateMachine : public AIStateMachine {
public:
    MechAIStateMachine(IAIEntity* entity, bool airborne) : AIStateMachine(entity), isAirborne(airborne) {}

protected:
    void GenerateStates(std::vector<std::unique_ptr<AIState>>& states) override;

private:
    bool isAirborne = false;
};

class MechAIController : public EnemyVehicleAIController {
public:
    // The cabin follows a visible player this near while walking, whatever the weapon range.
    static constexpr float CabinTrackDistance = 50.0f;
    // Move directions nearer than this to straight ahead walk straight on.
    static constexpr float TurnThreshold = 10.0f;

    MechAIController();
    MechAIController(const MechAIController& other);
    ~MechAIController() override;

    float maxFixAngle = 30.0f;

    AIStateMachine* StateMachine() const { return aiStateMachine.get(); }
    MechController* Mech() const { return mechController.get(); }
    // Every weapon reaches without limit: the player is in range at any distance.
    bool UnlimitedRange() const { return unlimitedRange; }

    // IAIEntity
    void Move(const engine::Vector3& direction) override;
    void RotateTo(const engine::Vector3& position) override;
    void Attack(engine::GameObject* target) override;
    float GetWeaponRange() override { return weaponRange; }

    static void Describe(engine::TypeBuilder<MechAIController>& t);

protected:
    void OnInitialize() override;
    void OnUpdate() override;

private:
    void AttackWith(WeaponController* weapons, engine::GameObject* target);

    // Collaborators found at initialisation
    engine::Ref<MechCabinRotator> cabineRotator;
    engine::Ref<MechController> mechController;
    std::unique_ptr<MechAIStateMachine> aiStateMachine;

    // Runtime state
    float weaponRange = 0.0f;
    bool unlimitedRange = false;
};

}  // namespace game
