// The records of the fight catalogue: a fight movement (one attack, grab or hit reaction) with its
// animations, the strikes its animation events deal and how its victim may end in a ragdoll.
#pragma once

#include <string>
#include <vector>

#include "engine/core/TypeRegistry.h"
#include "engine/data/EnumCodec.h"
#include "engine/math/Vector3.h"

namespace game {

enum class FightHitHeight { High = 0, Mid = 1 };
enum class FightHitPower { Weak = 0, Medium = 1, Stagger = 2 };

engine::EnumNames<FightHitHeight> DescribeEnum(FightHitHeight);
engine::EnumNames<FightHitPower> DescribeEnum(FightHitPower);

// The free space a grab needs, in the frame of the simulator's anchor.
struct CapsuleDefinition {
    engine::Vector3 start;
    engine::Vector3 end;
    float radius = 1.0f;

    static void Describe(engine::TypeBuilder<CapsuleDefinition>& t);
};

// One strike of a movement, indexed by the strike events of its clips.
struct FightHitDefinition {
    float damage = 0.0f;
    FightHitHeight height = FightHitHeight::High;
    FightHitPower power = FightHitPower::Weak;
    float yAngleOffset = 0.0f;

    static void Describe(engine::TypeBuilder<FightHitDefinition>& t);
};

// One animator state of a movement, below "Base Layer.AdvancedFightMachine.".
struct AnimationDefinition {
    static constexpr const char* AnimationStatesPrefix = "Base Layer.AdvancedFightMachine.";

    int hash = 0;
    std::string name;
    // The movement may be left when at most this many seconds of the animation remain.
    float maxRemainExitTime = 0.0f;
    bool preventYRotation = false;
    // The body is kinematic and copies a simulated character.
    bool kinematic = false;
    bool useCustomTransition = false;
    float customTransitionDuration = 0.0f;

    // The state's full-path hash, computed on first use.
    int Hash();

    static void Describe(engine::TypeBuilder<AnimationDefinition>& t);
};

struct FightMovementDefinition {
    std::string tid;
    std::vector<AnimationDefinition> animations{AnimationDefinition{}};
    std::vector<FightHitDefinition> hits{FightHitDefinition{}};
    // A grab whose victim plays the synchronised movement customHitTid.
    bool useCustomHit = false;
    std::string customHitTid;
    bool testSpace = false;
    CapsuleDefinition testSpaceCapsule;
    // Seconds of the movement after which a reaction may end in a ragdoll.
    float ragdollTime = 0.0f;
    bool alwaysRagdollize = false;
    bool useCustomRagdollSpeed = false;
    // In the victim's local frame.
    engine::Vector3 ragdollSpeed;

    static void Describe(engine::TypeBuilder<FightMovementDefinition>& t);
};

}  // namespace game
