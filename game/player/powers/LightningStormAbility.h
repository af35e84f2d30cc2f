// LightningStormAbility: the storm about its owner. It waits for the owner's cast animation
// (ActivateEffect), then shocks and ragdolls every person in its sphere and burns the vehicles there. It
// ends when the owner is ragdolled or when no living person was hit in the last half second.
#pragma once

#include <unordered_set>

#include "game/core/services/DurationTimer.h"
#include "game/player/powers/Ability.h"

namespace engine {
class Collider;
class SphereCollider;
}  // namespace engine

namespace game {

class RagdollHelper;

class LightningStormAbility : public Ability {
public:
    static constexpr float HumanHeatSpeed = 0.5f;
    static constexpr float VehicleDamagePerSec = 100.0f;
    static constexpr float LifeCheckIntrval = 0.5f;

    // Of a person's maximum health, per second.
    float DamagePercent = 0.25f;
    engine::Ref<engine::GameObject> effect;

    void Awake() override;
    void FixedUpdate() override;
    void LateUpdate() override;
    void OnTriggerStay(engine::Collider* other) override;

    // The owner's cast animation reached the strike.
    void ActivateEffect();

    static void Describe(engine::TypeBuilder<LightningStormAbility>& t);

protected:
    void OnInitialized() override;
    void OnActivated(const engine::Vector3& position) override;
    void OnDeactivated() override;

private:
    void OnOwnerRagdolled(bool ragdolled);
    void ShowEffect(bool shown);

    // Runtime state
    std::unordered_set<const engine::Transform*> checkedTransforms;
    DurationTimer lifeCheckTimer{true};
    bool hasTarget = false;
    engine::Ref<RagdollHelper> ragdollHelper;
    engine::Ref<engine::SphereCollider> targetDetector;
};

}  // namespace game
