// RagdollHelper: the ragdoll switch of every human. Switched on, the animation stops and the limbs' bodies
// take over while the main body waits kinematic; switched off, the root is moved under the fallen body, the
// limbs blend back into the animated pose over ragdollToMecanimBlendTime and a stand-up from the back or the
// belly plays.
#pragma once

#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "game/core/services/Event.h"
#include "game/core/services/IResetable.h"
#include "game/player/ragdoll/RagdollTypes.h"

namespace game {

class Health;
class PlayerAnimatorHandler;
class RigidbodyHelper;

class RagdollHelper : public engine::MonoBehaviour, public IResetable {
public:
    RagdollHelper() = default;
    // A copy finds its own limbs when it is created.
    RagdollHelper(const RagdollHelper& other);

    Event<bool> OnRaggdolled;
    Event<> OnStandUpDone;

    float ragdollToMecanimBlendTime = 0.5f;
    HipsForwardDirection hipsForwardDirection = HipsForwardDirection::Up;

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;

    // Not animated, or a stand-up still plays.
    bool Ragdolled() const { return state != RagdollState::animated || standUpStarted; }
    // On (only from animated) or off (only from ragdolled); every call raises OnRaggdolled.
    void SetRagdolled(bool value);
    // The limbs are physical right now.
    bool VeryRagdolled() const { return state == RagdollState::ragdolled; }
    bool StandingUp();
    RagdollState State() const { return state; }

    engine::Transform* HipsTransform() const { return pelvis.get(); }
    const std::vector<BodyPart>& BodyParts() const { return bodyParts; }

    void SetRagdollVelocity(const engine::Vector3& velocity);
    // k: the limbs are kinematic (collider off); m: the main body and collider switch the other way.
    void SetKinematic(bool ragdollPartsAreKinematic, bool changeMainComponents);
    void AddForceBody(float damage);
    // The strength of the last hit handed over, until the limbs take it.
    float PendingHitStrength() const { return dmg; }
    void AddForceBodyLife(float damage);
    void Explosion(const engine::Vector3& explosionPos);

    void ResetStates() override;

    static void Describe(engine::TypeBuilder<RagdollHelper>& t);

private:
    void MakePelvisPhysical();
    void PlaceRootUnderBody();
    void BlendLimbs(float blend);

    // Runtime state
    engine::Ref<PlayerAnimatorHandler> animatorHandler;
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::Rigidbody> mainRigidbody;
    engine::Ref<RigidbodyHelper> rigidbodyHelper;
    engine::Ref<engine::Collider> mainCollider;
    engine::Ref<Health> health;
    engine::Ref<engine::Transform> pelvis;
    RagdollState state = RagdollState::animated;
    float ragdollingEndTime = -100.0f;
    engine::Vector3 ragdolledHipPosition;
    engine::Vector3 ragdolledHeadPosition;
    engine::Vector3 ragdolledFeetPosition;
    std::vector<BodyPart> bodyParts;
    bool fixPositionsAfterRagdoll = false;
    bool standUpStarted = false;
    float dmg = 0.0f;
};

}  // namespace game
