/*
 * Runs the gunship's guns from one gun ray test per update. A hit lengthens the burst and fires
 * the middle gun, a miss shortens it, and a burst past its limit starts the pause timer. The
 * rocket roll comes last and is reached only on a hit, during the pause as well as during a burst.
 */
#include "game/ai/enemies/HelicopterAI.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/data/Field.h"
#include "game/ai/enemies/EnemyGunRaycast.h"
#include "game/ai/enemies/HelicopterAIConfig.h"
#include "game/core/health/Health.h"
#include "game/core/services/MathHelper.h"
#include "game/core/services/ServiceLocator.h"
#include "game/core/services/Tags.h"
#include "game/player/weapons/WeaponController.h"

namespace game {

void HelicopterAI::Describe(engine::TypeBuilder<HelicopterAI>& t) {
    engine::Field(t, "midlleWeaponController", &HelicopterAI::midlleWeaponController);
    engine::Field(t, "leftWeaponController", &HelicopterAI::leftWeaponController);
    engine::Field(t, "rightWeaponController", &HelicopterAI::rightWeaponController);
}

void HelicopterAI::Awake() {
    config = GetComponent<HelicopterAIConfig>();
    gunRaycast = GetComponentInChildren<EnemyGunRaycast>();
    // Reported once here; Update then returns early every frame without firing.
    if (!config)
        engine::Debug::LogErrorFormat("HelicopterAI '{0}': no HelicopterAIConfig on its object.", name());
    if (!gunRaycast)
        engine::Debug::LogErrorFormat("HelicopterAI '{0}': no active EnemyGunRaycast among its children.",
                                      name());
}

void HelicopterAI::Start() {
    if (engine::GameObject* player = ServiceLocator::GetGameObject(Tags::Player)) {
        playerTransform = player->transform();
        playerHealth = player->GetComponentInChildren<Health>();
    }
}

void HelicopterAI::Update() {
    if (!config || !gunRaycast || !playerTransform)
        return;
    if (playerHealth && playerHealth->GetCurrentHealth() == 0.0f)
        return;
    const bool hit = gunRaycast->HitPlayer(config->maxAimDistance);
    const float dt = engine::Time::deltaTime();
    if (delayAfterShootingTimer.Running()) {
        // Ending the pause takes up this frame: the middle gun fires again from the next update
        // that hits.
        if (delayAfterShootingTimer.Done())
            delayAfterShootingTimer.Stop();
        if (!hit)
            return;
    } else if (!hit) {
        // Drains at the rate it filled: after 2 s of fire, 0.5 s without a hit leaves 1.5 s, and
        // it never drops below zero.
        shootDuration = std::max(0.0f, shootDuration - dt);
        return;
    } else {
        shootDuration += dt;
        Fire(midlleWeaponController.get());
        // Tested after the shot, so the frame that crosses the limit still fires. With the default
        // of 3 s, the 2 s pause then begins and the next burst counts from zero.
        if (shootDuration > config->maxShootingDuration) {
            delayAfterShootingTimer.Run(config->delayAfterShooting);
            shootDuration = 0.0f;
        }
    }
    // Rolled per frame with the frame time, so the average rate doesn't hang on the frame rate: 6
    // a minute is about one pair every 10 s of hits.
    if (MathHelper::HitProbabilityPerMinute(config->rocketsPerMinute, dt)) {
        Fire(leftWeaponController.get());
        Fire(rightWeaponController.get());
    }
}

void HelicopterAI::Fire(WeaponController* weapon) const {
    if (!weapon)
        return;
    // Aims one unit above the player's origin. Update has already checked that the player's
    // transform exists.
    weapon->transform()->LookAt(playerTransform->position() + engine::Vector3::up);
    weapon->LaunchWeapon();
}

}  // namespace game
