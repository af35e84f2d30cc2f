/*
 * Registers the fields of the fight catalogue's records by name and gives the animator hash by
 * which a movement's animations are recognised. The descriptions nest: a movement holds lists of
 * animations and hits and one capsule, each described by its own type. A field added to a record
 * has to be added to its Describe as well to be part of that description.
 */
#include "game/player/melee/FightMovementDefinition.h"

#include "engine/anim/Animator.h"
#include "engine/data/Field.h"

namespace game {

engine::EnumNames<FightHitHeight> DescribeEnum(FightHitHeight) {
    return {{FightHitHeight::High, "High"}, {FightHitHeight::Mid, "Mid"}};
}

engine::EnumNames<FightHitPower> DescribeEnum(FightHitPower) {
    return {{FightHitPower::Weak, "Weak"},
            {FightHitPower::Medium, "Medium"},
            {FightHitPower::Stagger, "Stagger"}};
}

void CapsuleDefinition::Describe(engine::TypeBuilder<CapsuleDefinition>& t) {
    engine::Field(t, "start", &CapsuleDefinition::start);
    engine::Field(t, "end", &CapsuleDefinition::end);
    engine::Field(t, "radius", &CapsuleDefinition::radius);
}

void FightHitDefinition::Describe(engine::TypeBuilder<FightHitDefinition>& t) {
    engine::Field(t, "damage", &FightHitDefinition::damage);
    engine::Field(t, "height", &FightHitDefinition::height);
    engine::Field(t, "power", &FightHitDefinition::power);
    engine::Field(t, "yAngleOffset", &FightHitDefinition::yAngleOffset);
}

// Zero means not computed yet. The result is kept, so the name must be final before the first
// call; a later change would leave the old hash in place. A name of "Jab" hashes "Base
// Layer.AdvancedFightMachine.Jab".
int AnimationDefinition::Hash() {
    if (hash == 0)
        hash = engine::Animator::StringToHash(std::string(AnimationStatesPrefix) + name);
    return hash;
}

// The hash is left out because it is a cache derived from the name.
void AnimationDefinition::Describe(engine::TypeBuilder<AnimationDefinition>& t) {
    engine::Field(t, "name", &AnimationDefinition::name);
    engine::Field(t, "maxRemainExitTime", &AnimationDefinition::maxRemainExitTime);
    engine::Field(t, "preventYRotation", &AnimationDefinition::preventYRotation);
    engine::Field(t, "kinematic", &AnimationDefinition::kinematic);
    engine::Field(t, "useCustomTransition", &AnimationDefinition::useCustomTransition);
    // Used by FightMovementHandler only when useCustomTransition is set; otherwise its own default
    // of 0.25 applies.
    engine::Field(t, "customTransitionDuration", &AnimationDefinition::customTransitionDuration);
}

void FightMovementDefinition::Describe(engine::TypeBuilder<FightMovementDefinition>& t) {
    engine::Field(t, "tid", &FightMovementDefinition::tid);
    engine::Field(t, "animations", &FightMovementDefinition::animations);
    engine::Field(t, "hits", &FightMovementDefinition::hits);
    engine::Field(t, "useCustomHit", &FightMovementDefinition::useCustomHit);
    engine::Field(t, "customHitTid", &FightMovementDefinition::customHitTid);
    engine::Field(t, "testSpace", &FightMovementDefinition::testSpace);
    engine::Field(t, "testSpaceCapsule", &FightMovementDefinition::testSpaceCapsule);
    engine::Field(t, "ragdollTime", &FightMovementDefinition::ragdollTime);
    engine::Field(t, "alwaysRagdollize", &FightMovementDefinition::alwaysRagdollize);
    engine::Field(t, "useCustomRagdollSpeed", &FightMovementDefinition::useCustomRagdollSpeed);
    // Read by HitHandler only when useCustomRagdollSpeed is set; otherwise the speed comes from
    // the last stagger direction and the animation's motion.
    engine::Field(t, "ragdollSpeed", &FightMovementDefinition::ragdollSpeed);
}

}  // namespace game
