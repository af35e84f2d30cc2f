/*
 * Moves a character between animation and physics through three states: animated, ragdolled and
 * blendToAnim. Awake collects the limbs with their rest poses, and SetKinematic switches limbs and
 * main body. SetRagdolled(false) records where the body lies and starts a stand-up; LateUpdate
 * then moves the root there once and blends the limbs until the state is animated again. Update
 * reports the end of the stand-up. Hit strength takes a separate path: it waits in dmg until
 * Health reports death, when the pelvis becomes physical.
 */
#include "game/player/ragdoll/RagdollHelper.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/data/Field.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "game/core/health/Health.h"
#include "game/core/services/CustomUnityExtensions.h"
#include "game/core/services/Tags.h"
#include "game/player/motor/PlayerAnimatorHandler.h"
#include "game/player/motor/RigidbodyHelper.h"

namespace game {

using engine::Quaternion;
using engine::Vector3;

// Only the two settings are copied. References, limbs and state keep their defaults, because
// copied ones would point at the limbs of the source character; Awake fills them for the copy.
RagdollHelper::RagdollHelper(const RagdollHelper& other)
    : engine::MonoBehaviour(other),
      ragdollToMecanimBlendTime(other.ragdollToMecanimBlendTime),
      hipsForwardDirection(other.hipsForwardDirection) {}

void RagdollHelper::Describe(engine::TypeBuilder<RagdollHelper>& t) {
    engine::Field(t, "ragdollToMecanimBlendTime", &RagdollHelper::ragdollToMecanimBlendTime);
    engine::Field(t, "hipsForwardDirection", &RagdollHelper::hipsForwardDirection);
}

namespace {

void RestPose(const BodyPart& part) {
    part.transform->SetLocalPosition(part.restLocalPosition);
    part.transform->SetLocalRotation(part.restLocalRotation);
}

// Depth first, parents before their children, the root itself left out.
void CollectParts(engine::Transform* t, engine::GameObject* root, std::vector<BodyPart>& parts) {
    for (engine::Transform* child : t->children()) {
        engine::GameObject* o = child->gameObject();
        if (o->CompareTag(Tags::RagdollPart)) {
            auto* body = o->GetComponent<engine::Rigidbody>();
            auto* collider = o->GetComponent<engine::Collider>();
            // A limb needs both, since SetKinematic switches them as a pair. If both are missing,
            // the warning names the rigid body.
            if (!body || !collider) {
                engine::Debug::LogWarningFormat(
                    "Ragdoll part '{0}' of '{1}' has no {2}; it is left out of the ragdoll.",
                    CustomUnityExtensions::GetFullPath(o), root->name(), body ? "collider" : "rigid body");
            } else {
                BodyPart part;
                part.transform = child;
                part.collider = collider;
                part.rigidbody = body;
                // Taken during Awake, before this component has let physics move the limbs;
                // LateUpdate and ResetStates return to this pose.
                part.restLocalPosition = child->localPosition();
                part.restLocalRotation = child->localRotation();
                parts.push_back(part);
            }
        }
        // Children are searched even when this object is no part or was left out, so a gap in the
        // chain does not lose the limbs below it.
        CollectParts(child, root, parts);
    }
}

}  // namespace

void RagdollHelper::Awake() {
    engine::GameObject* o = gameObject();
    animatorHandler = CustomUnityExtensions::GetComponentSafe<PlayerAnimatorHandler>(o);
    animator = o->GetComponentInChildren<engine::Animator>();
    mainRigidbody = o->GetComponent<engine::Rigidbody>();
    rigidbodyHelper = CustomUnityExtensions::GetComponentSafe<RigidbodyHelper>(o);
    mainCollider = o->GetComponent<engine::Collider>();
    health = o->GetComponent<Health>();
    // Without an animator there is no pelvis, which is why later steps test it before use.
    pelvis = animator ? animator->GetBoneTransform(engine::HumanBodyBones::Hips) : nullptr;
    // Cleared first so that a repeated Awake does not list each limb twice.
    bodyParts.clear();
    CollectParts(transform(), o, bodyParts);
}

// Holds the pelvis as a kinematic trigger until a hit or the ragdoll switch makes it physical. It
// needs the pelvis that Awake has found.
void RagdollHelper::OnEnable() {
    if (!pelvis)
        return;
    if (auto* body = pelvis->GetComponent<engine::Rigidbody>())
        body->SetIsKinematic(true);
    if (auto* collider = pelvis->GetComponent<engine::Collider>())
        collider->SetIsTrigger(true);
}

// Passes false for the main components, so starting up freezes the limbs but leaves the main body
// and collider as they are.
void RagdollHelper::Start() {
    SetKinematic(true, false);
}

void RagdollHelper::SetKinematic(bool k, bool m) {
    for (const BodyPart& part : bodyParts) {
        if (part.rigidbody)
            part.rigidbody->SetIsKinematic(k);
        if (part.collider)
            part.collider->SetEnabled(!k);
    }
    // Must follow the loop: if the pelvis is one of the parts, the loop has just switched its
    // collider off for k true. Here it comes back on as a trigger, so the pelvis can still be
    // found by queries that see triggers.
    if (pelvis) {
        if (auto* collider = pelvis->GetComponent<engine::Collider>()) {
            collider->SetIsTrigger(k);
            collider->SetEnabled(true);
        }
        // Hands the stored strength in again. If Health reports death by now, this makes the
        // pelvis physical and clears dmg; otherwise the value is stored back unchanged.
        AddForceBody(dmg);
    }
    // The main body goes the opposite way: with k false the limbs are physical, the main body is
    // kinematic and its collider is off, so the two do not push against each other.
    if (m) {
        if (rigidbodyHelper)
            rigidbodyHelper->SetKinematic(!k, this);
        if (mainCollider)
            mainCollider->SetEnabled(k);
    }
}

void RagdollHelper::SetRagdolled(bool value) {
    // Checked before the event at the end, in case one of the calls in between has removed this
    // component.
    engine::Ref<RagdollHelper> self = this;
    if (value && state == RagdollState::animated) {
        SetKinematic(false, true);
        if (animator) {
            // Stays in force through the stand-up too; LateUpdate sets the culling back when the
            // blend ends.
            animator->SetCullingMode(engine::AnimatorCullingMode::AlwaysAnimate);
            animator->SetEnabled(false);
        }
        state = RagdollState::ragdolled;
    } else if (!value && state == RagdollState::ragdolled) {
        // The limbs are frozen before their poses are stored, so the blend starts from exactly
        // where the body lay.
        SetKinematic(true, true);
        ragdollingEndTime = engine::Time::time();
        fixPositionsAfterRagdoll = true;
        if (animator)
            animator->SetEnabled(true);
        state = RagdollState::blendToAnim;
        // World poses, because the root is moved under the body later and local ones would move
        // along with it.
        for (BodyPart& part : bodyParts) {
            part.storedPosition = part.transform->position();
            part.storedRotation = part.transform->rotation();
        }
        auto bone = [this](engine::HumanBodyBones b) -> engine::Transform* {
            return animator ? animator->GetBoneTransform(b) : nullptr;
        };
        engine::Transform* leftToes = bone(engine::HumanBodyBones::LeftToes);
        engine::Transform* rightToes = bone(engine::HumanBodyBones::RightToes);
        engine::Transform* head = bone(engine::HumanBodyBones::Head);
        const Vector3 fallback = pelvis ? pelvis->position() : transform()->position();
        // The midpoint of the toes counts only if both bones exist; a missing bone falls back to
        // the hips, or to the root without a pelvis.
        ragdolledFeetPosition =
            leftToes && rightToes ? (leftToes->position() + rightToes->position()) * 0.5f : fallback;
        ragdolledHeadPosition = head ? head->position() : fallback;
        ragdolledHipPosition = fallback;
        // Only the height of this direction matters: y of 0 or more runs StandUpFromBellyState,
        // below 0 StandUpFromBackState. With the Forward setting, hips whose forward axis points
        // straight up give y = -1 and so the back. Without a pelvis the belly is chosen.
        Vector3 belly = Vector3::up;
        if (pelvis) {
            switch (hipsForwardDirection) {
                case HipsForwardDirection::Up:
                    belly = pelvis->up();
                    break;
                case HipsForwardDirection::Down:
                    belly = -pelvis->up();
                    break;
                case HipsForwardDirection::Forward:
                    belly = -pelvis->forward();
                    break;
            }
        }
        if (animatorHandler) {
            if (belly.y >= 0.0f)
                animatorHandler->StandUpFromBellyState().RunPrompt();
            else
                animatorHandler->StandUpFromBackState().RunPrompt();
        }
        standUpStarted = true;
    }
    if (self)
        OnRaggdolled.Raise(value);
}

// Covers two spans that may end at different times: the limb blend and the stand-up prompt. Either
// one keeps the character standing up.
bool RagdollHelper::StandingUp() {
    return state == RagdollState::blendToAnim ||
           (animatorHandler && (animatorHandler->StandUpFromBackState().Running() ||
                                animatorHandler->StandUpFromBellyState().Running()));
}

void RagdollHelper::Update() {
    if (standUpStarted && !StandingUp()) {
        // Cleared before the event, so the event is raised once per stand-up and a handler that
        // asks Ragdolled() no longer finds the stand-up pending.
        standUpStarted = false;
        OnStandUpDone.Raise();
    }
}

void RagdollHelper::LateUpdate() {
    if (state != RagdollState::blendToAnim)
        return;
    // What the animation poses this frame: the rig's own pose of every limb.
    for (const BodyPart& part : bodyParts)
        RestPose(part);
    // Done once per stand-up and only after the limbs are at rest, because the shift is measured
    // from the rest position of the hips to where they lay.
    if (fixPositionsAfterRagdoll) {
        fixPositionsAfterRagdoll = false;
        PlaceRootUnderBody();
    }
    // Runs from 1 down to 0: with a blend time of 0.5, 0.1 seconds after the switch gives 0.8, and
    // 0.5 seconds gives 0.
    const float blend =
        engine::Mathf::Clamp01(1.0f - (engine::Time::time() - ragdollingEndTime) / ragdollToMecanimBlendTime);
    BlendLimbs(blend);
    // At 0 the limbs have just been set to the animated pose, so the state can change without a
    // jump. The prompt may still be running, which StandingUp goes on reporting.
    if (blend <= 0.0f) {
        state = RagdollState::animated;
        if (animator)
            animator->SetCullingMode(engine::AnimatorCullingMode::CullUpdateTransforms);
    }
}

void RagdollHelper::PlaceRootUnderBody() {
    engine::Transform* root = transform();
    const Vector3 hipsNow = pelvis ? pelvis->position() : root->position();
    // Shifts the root by the gap between the hips: root x 2, hips now 2.1 and fallen hips 5 give
    // 4.9, which brings the hips to 5.
    const Vector3 candidate = root->position() + (ragdolledHipPosition - hipsNow);
    // The floor is searched from the fallen hips down: the animated root lies below the surface the body
    // rests on, and a ray that starts inside a floor does not see it.
    const Vector3 origin(candidate.x, std::max(candidate.y, ragdolledHipPosition.y), candidate.z);
    // The highest surface wins: hits at 1.2 and 3.0 put the root at 3.0. With no hit it stays at
    // 0.
    float height = 0.0f;
    for (const engine::RaycastHit& hit : engine::Physics::RaycastAll(
             origin, Vector3::down, engine::Mathf::Infinity, engine::Physics::DefaultRaycastLayers,
             engine::QueryTriggerInteraction::Ignore)) {
        engine::Collider* collider = hit.collider();
        // Skips the character's own colliders, which would otherwise count as floor.
        if (!collider || collider->transform()->IsChildOf(root))
            continue;
        height = std::max(height, hit.point().y);
    }
    root->SetPosition({candidate.x, height, candidate.z});
    if (mainRigidbody)
        mainRigidbody->SetVelocity(Vector3::zero);
    // Points from feet to head. Someone who gets up from the back faces the feet instead, hence
    // the flip. Only the yaw is used, so the root stays upright however the body lies.
    Vector3 facing = (ragdolledHeadPosition - ragdolledFeetPosition).normalized();
    if (animatorHandler && animatorHandler->StandUpFromBackState().Running())
        facing = -facing;
    const float yaw = Quaternion::LookRotation(facing).eulerAngles().y;
    root->SetRotation(Quaternion::Euler(0.0f, yaw, 0.0f));
}

// A blend of 1 gives the stored pose, 0 the pose the limbs have now, so they must be at rest
// before the call. Parents come first in bodyParts; turning a parent later would turn the finished
// child with it. Only the pelvis is moved, the other limbs follow through their parents.
void RagdollHelper::BlendLimbs(float blend) {
    for (const BodyPart& part : bodyParts) {
        engine::Transform* t = part.transform.get();
        if (t == pelvis.get())
            t->SetPosition(Vector3::Lerp(t->position(), part.storedPosition, blend));
        t->SetRotation(Quaternion::Slerp(t->rotation(), part.storedRotation, blend));
    }
}

void RagdollHelper::SetRagdollVelocity(const Vector3& velocity) {
    for (const BodyPart& part : bodyParts)
        if (part.rigidbody)
            part.rigidbody->SetVelocity(velocity);
}

// Does not test the pelvis itself; callers must do so first.
void RagdollHelper::MakePelvisPhysical() {
    if (auto* body = pelvis->GetComponent<engine::Rigidbody>())
        body->SetIsKinematic(false);
    if (auto* collider = pelvis->GetComponent<engine::Collider>()) {
        collider->SetIsTrigger(false);
        collider->SetEnabled(true);
    }
}

// Applies no force: it replaces the stored strength and, once Health reports death, lets physics
// take the pelvis and clears it. While the character lives, the last value waits for SetKinematic.
void RagdollHelper::AddForceBody(float damage) {
    dmg = damage;
    if (pelvis && health && health->Dead() && dmg > 0.0f) {
        MakePelvisPhysical();
        dmg = 0.0f;
    }
}

// Knocks the character down without asking Health, so it also works on the living.
void RagdollHelper::AddForceBodyLife(float damage) {
    if (!pelvis)
        return;
    MakePelvisPhysical();
    SetRagdolled(true);
    // Looked up again because SetRagdolled raises an event, and its handlers may have changed the
    // object.
    auto* body = pelvis ? pelvis->GetComponent<engine::Rigidbody>() : nullptr;
    if (!body)
        return;
    // With damage 20 the impulse is 100 along the view direction; without a main camera only the
    // blast from the root's position is left.
    if (engine::Camera* camera = engine::Camera::main())
        body->AddForce(camera->transform()->forward() * damage * 5.0f, engine::ForceMode::Impulse);
    body->AddExplosionForce(500.0f, transform()->position(), 10.0f, 3.0f, engine::ForceMode::Impulse);
}

void RagdollHelper::Explosion(const Vector3& explosionPos) {
    if (!pelvis || !health || !health->Dead())
        return;
    // Has to come before the force, since a kinematic body does not react to forces.
    MakePelvisPhysical();
    if (auto* body = pelvis->GetComponent<engine::Rigidbody>())
        body->AddExplosionForce(200.0f, explosionPos, 10.0f, 3.0f, engine::ForceMode::Impulse);
}

// Returns to animated at once, with no blend and no events. The limbs go to their rest pose before
// SetKinematic hands control back to the main body and collider.
void RagdollHelper::ResetStates() {
    state = RagdollState::animated;
    ragdollingEndTime = -100.0f;
    fixPositionsAfterRagdoll = false;
    standUpStarted = false;
    for (const BodyPart& part : bodyParts)
        RestPose(part);
    SetKinematic(true, true);
}

}  // namespace game
