/*
 * Switches a streak effect on or off in each physics step by comparing a speed with a limit that
 * depends on how the character moves. FixedUpdate tests the cases in order, grounded without fast
 * running, then rope, then the rest, and the first that applies decides. Show and Point carry out
 * the decision.
 */
#include "game/player/effects/SpeedParticlesManager.h"

#include "engine/data/Field.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Rigidbody.h"
#include "game/player/modules/FlyController.h"
#include "game/player/modules/RopeController.h"
#include "game/player/motor/CharacterControl.h"

namespace game {

void SpeedParticlesManager::Describe(engine::TypeBuilder<SpeedParticlesManager>& t) {
    engine::Field(t, "partiklyAir", &SpeedParticlesManager::partiklyAir);
    engine::Field(t, "targetMag", &SpeedParticlesManager::targetMag);
}

void SpeedParticlesManager::Awake() {
    body = GetComponent<engine::Rigidbody>();
    characterControl = GetComponent<CharacterControl>();
    flyController = GetComponent<FlyController>();
    ropeController = GetComponent<RopeController>();
}

void SpeedParticlesManager::Show(bool shown) {
    // Acts only on a change, since the decision is repeated every physics step.
    if (partiklyAir && partiklyAir->activeSelf() != shown)
        partiklyAir->SetActive(shown);
}

void SpeedParticlesManager::Point(const engine::Vector3& direction) {
    // A near-zero vector gives no heading to look along; 1e-6 squared means a speed below 0.001.
    if (!partiklyAir || direction.sqrMagnitude() < 1e-6f)
        return;
    engine::Transform* parent = partiklyAir->transform()->parent();
    (parent ? parent : partiklyAir->transform())->SetRotation(engine::Quaternion::LookRotation(direction));
}

void SpeedParticlesManager::FixedUpdate() {
    if (!partiklyAir || !body || !characterControl)
        return;
    const bool runningFast = characterControl->RunningFast();
    if (characterControl->Grounded() && !runningFast) {
        Show(false);
        return;
    }
    // On the rope the pull speed alone decides, and the body's own velocity is not looked at.
    if (ropeController && ropeController->Running()) {
        const bool fast = ropeController->pullToRopeSpeed > RopeSpeed;
        if (fast) {
            engine::Transform* parent = partiklyAir->transform()->parent();
            (parent ? parent : partiklyAir->transform())->LookAt(ropeController->particleDir);
        }
        Show(fast);
        return;
    }
    const bool flying = flyController && flyController->Running();
    // Fast running takes precedence over flying. At 10 m/s the streaks show when running fast (7),
    // but not when flying (15) or with the default targetMag (12).
    const float limit = runningFast ? RunningFastSpeed : flying ? FlyingSpeed : targetMag;
    const engine::Vector3 velocity = body->velocity();
    if (velocity.magnitude() > limit) {
        Point(velocity);
        Show(true);
    } else {
        Show(false);
    }
}

}  // namespace game
