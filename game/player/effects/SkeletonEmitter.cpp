/*
 * Replaces a dead body with a skeleton one second after a death by laser, burning, acid or
 * electricity. OnDie starts the process, which takes a fire from smartPooler and hangs it on the
 * body; when emitTimer is done, Emit takes a skeleton, poses it like the body, moves the fire over
 * and gives the body to enemyPooler. emitDamageType carries the kind of death from the start of
 * the process to the choice of skeleton. The component switches itself off while the person lives,
 * and death switches it on again.
 */
#include "game/player/effects/SkeletonEmitter.h"

#include "engine/data/Field.h"
#include "engine/physics/Rigidbody.h"
#include "game/ai/pools/EnemyPooler.h"
#include "game/ai/pools/SmartPooler.h"
#include "game/core/health/DamageTypes.h"
#include "game/core/health/Health.h"
#include "game/core/services/CustomUnityExtensions.h"
#include "game/core/services/Resetor.h"
#include "game/core/services/ServiceLocator.h"
#include "game/player/effects/HumanFireManager.h"
#include "game/player/effects/Skeleton.h"

namespace game {

using CustomUnityExtensions::GetComponentSafe;

namespace {
constexpr float kEmitDelay = 1.0f;

void AttachTo(engine::Transform* child, engine::Transform* parent) {
    child->SetParent(parent, false);
    child->SetLocalPosition(engine::Vector3::zero);
    child->SetLocalRotation(engine::Quaternion::identity);
}
}  // namespace

void SkeletonEmitter::Describe(engine::TypeBuilder<SkeletonEmitter>& t) {
    engine::Field(t, "mappingSkeleton", &SkeletonEmitter::mappingSkeleton);
    engine::Field(t, "mapping", &SkeletonEmitter::mapping);
    engine::Field(t, "fireParent", &SkeletonEmitter::fireParent);
}

void SkeletonEmitter::Awake() {
    animator = GetComponentSafe<engine::Animator>(this);
    resetor = GetComponentSafe<Resetor>(this);
    health = GetComponentSafe<Health>(this);
    fireManager = GetComponentSafe<HumanFireManager>(this);
    // Subscribed from Awake until OnDestroy, so the death is heard even while the component is
    // switched off.
    if (health)
        health->OnDie.Add(this, &SkeletonEmitter::OnDie);
}

void SkeletonEmitter::OnDestroy() {
    if (health)
        health->OnDie.Remove(this, &SkeletonEmitter::OnDie);
}

void SkeletonEmitter::OnDie() {
    // Switched on for every kind of death: someone shot dead leaves no skeleton at first, but
    // Update starts the process if the body is burning.
    SetEnabled(true);
    const int type = health->DeathDamageType();
    if (type == DamageTypes::Laser || type == DamageTypes::Burn || type == DamageTypes::Acid ||
        type == DamageTypes::Electricity)
        StartEmitProccess(type);
}

// The argument's type picks the overload: a bool lands here and means acid or not, an int is taken
// as a damage type.
void SkeletonEmitter::StartEmitProccess(bool isAcid) {
    StartEmitProccess(isAcid ? DamageTypes::Acid : DamageTypes::Burn);
}

// The pools are looked up when first needed, so a human in a scene without them only logs when it dies.
void SkeletonEmitter::FindPools() {
    if (poolsSearched)
        return;
    // Set even if a pool is not found, so the search is not repeated.
    poolsSearched = true;
    smartPooler = ServiceLocator::Get<SmartPooler>();
    enemyPooler = ServiceLocator::Get<EnemyPooler>();
}

void SkeletonEmitter::StartEmitProccess(int damageType) {
    emitDamageType = damageType;
    // The timer starts before the checks below, so the body is still replaced on time when no fire
    // can be made.
    emitTimer.Run(kEmitDelay);
    FindPools();
    if (!mapping || !smartPooler)
        return;
    // Only acid has its own fire; laser, burning and electricity share the other one.
    engine::GameObject* fireTemplate = damageType == DamageTypes::Acid
                                           ? mapping->greenSkeletonFirePrefab.get()
                                           : mapping->skeletonFirePrefab.get();
    if (!fireTemplate)
        return;
    engine::GameObject* made =
        smartPooler->Pop(fireTemplate, transform()->position(), transform()->rotation());
    if (!made)
        return;
    fire = made->transform();
    if (fireParent)
        AttachTo(fire.get(), fireParent.get());
}

void SkeletonEmitter::Update() {
    // While no process runs, a dead body is checked each frame for fire, and a living person needs
    // no updates at all.
    if (!emitTimer.Running()) {
        if (!health || !health->Dead()) {
            SetEnabled(false);
            return;
        }
        if (fireManager && fireManager->IsBurning())
            StartEmitProccess(fireManager->IsBurningByAcid());
    }
    if (emitTimer.Done()) {
        emitTimer.Stop();
        Emit();
    }
}

// The skeleton follows the kind of death that started the process: one shot dead while burning leaves a
// burned skeleton.
engine::GameObject* SkeletonEmitter::SkeletonTemplate() const {
    switch (emitDamageType) {
        case DamageTypes::Burn:
            return mapping->burnedSkeletonPrefab.get();
        case DamageTypes::Acid:
            return mapping->greenSkeletonPrefab.get();
        case DamageTypes::Electricity:
            return mapping->electrifiedSkeletonPrefab.get();
        // Of the deaths that OnDie lets through, only laser ends up here.
        default:
            return mapping->skeletonPrefab.get();
    }
}

void SkeletonEmitter::Emit() {
    emitTimer.Stop();
    FindPools();
    engine::GameObject* skeleton = nullptr;
    if (mapping && smartPooler)
        skeleton = smartPooler->Pop(SkeletonTemplate(), transform()->position(), transform()->rotation());
    if (skeleton) {
        // Posing and moving the fire come before the body is pushed to its pool, because both
        // still need the body: its bones give the pose, and the fire may hang below it.
        PoseLikeBody(skeleton);
        if (fire) {
            auto* bones = skeleton->GetComponent<Skeleton>();
            if (bones && bones->fireParent)
                AttachTo(fire.get(), bones->fireParent.get());
        }
    }
    fire = nullptr;
    // Without the pool or the Resetor the body stays where it is.
    if (enemyPooler && resetor)
        enemyPooler->Push(resetor.get());
}

void SkeletonEmitter::PoseLikeBody(engine::GameObject* skeleton) {
    auto* skeletonAnimator = GetComponentSafe<engine::Animator>(skeleton);
    if (!skeletonAnimator || !animator)
        return;
    for (const SkeletonMappingItem& item : mapping->items) {
        engine::Transform* bone = skeletonAnimator->GetBoneTransform(item.bone);
        engine::Transform* bodyBone = animator->GetBoneTransform(item.bone);
        if (!bone || !bodyBone)
            continue;
        // Positions and rotations are set in world space, and moving a bone carries its children
        // along, so the mapping should list parents before their children.
        bone->SetPosition(bodyBone->position());
        // The difference is applied in the body bone's own frame: a bone turned 90 degrees about Y
        // with a difference of 10 degrees about Y gives 110 minus 10, that is 100 degrees.
        bone->SetRotation(bodyBone->rotation() * item.difference);
        auto* body = bone->gameObject()->GetComponent<engine::Rigidbody>();
        auto* bodyOfBody = bodyBone->gameObject()->GetComponent<engine::Rigidbody>();
        // Passing on the velocity lets the skeleton carry on the body's fall instead of starting
        // at rest.
        if (body && bodyOfBody)
            body->SetVelocity(bodyOfBody->velocity());
    }
}

// Cancels a pending replacement, so a body reset within the one-second delay does not turn into a
// skeleton later.
void SkeletonEmitter::ResetStates() {
    emitTimer.Stop();
    fire = nullptr;
}

}  // namespace game
