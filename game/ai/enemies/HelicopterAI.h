// HelicopterAI: the gunship's fire control. While the gun ray hits the player,
// the middle gun fires in bursts with a pause after each, and the two side
// launchers fire rocket pairs at random moments at an average rate; a short
// loss of aim drains the burst rather than ending it. Nothing fires while the
// player is dead.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Transform.h"
#include "game/core/services/DurationTimer.h"

namespace game {

class EnemyGunRaycast;
class Health;
class HelicopterAIConfig;
class WeaponController;

class HelicopterAI : public engine::MonoBehaviour {
public:
    // The middle gun and the left and right rocket launchers.
    engine::Ref<WeaponController> midlleWeaponController;
    engine::Ref<WeaponController> leftWeaponController;
    engine::Ref<WeaponController> rightWeaponController;

    void Awake() override;
    void Start() override;
    void Update() override;

    // Seconds of the current burst.
    float ShootDuration() const { return shootDuration; }
    // The middle gun is resting after a burst.
    bool Pausing() const { return delayAfterShootingTimer.Running(); }

    static void Describe(engine::TypeBuilder<HelicopterAI>& t);

private:
    void Fire(WeaponController* weapon) const;

    // Runtime state
    engine::Ref<HelicopterAIConfig> config;
    engine::Ref<EnemyGunRaycast> gunRaycast;
    engine::Ref<engine::Transform> playerTransform;
    engine::Ref<Health> playerHealth;
    DurationTimer delayAfterShootingTimer{false};
    float shootDuration = 0.0f;
};

}  // namespace game
