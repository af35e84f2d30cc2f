// AdvancedFightController: hand-to-hand fighting of the player and of NPC fighters. While it runs it picks
// fight movements at random from the catalogue (a grab now and then for the player), plays them through its
// FightMovementHandler, turns towards its target, and turns the strike events of the clips into damage and
// hit reactions on the victim. The player finds targets itself and leaves melee by itself; NPC brains set
// the target and stop it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "game/core/services/DurationTimer.h"
#include "game/core/services/Event.h"
#include "game/player/melee/FightMovementDefinitions.h"
#include "game/player/melee/FightMovementHandler.h"
#include "game/player/motor/ICharacterModule.h"

namespace engine {
class AudioSource;
}

namespace game {

class AnimationSimulator;
class AttackZone;
class CharacterControl;
class FightSoundsScriptableObject;
class Health;
class HitHandler;
class MagicShield;
class PlayerAnimatorHandler;
class RagdollHelper;
class RigidbodyHelper;

class AdvancedFightController : public engine::MonoBehaviour, public ICharacterModule {
public:
    static constexpr int NpcLayerMask = 4096;

    AdvancedFightController() = default;
    // A copy takes the editor fields and finds its own parts when it is created.
    AdvancedFightController(const AdvancedFightController& other);
    ~AdvancedFightController() override;

    bool isPlayer = false;
    float castRadius = 1.7f;
    float lostTargetDistance = 2.2f;
    float rotateTowardsTargetSpeed = 10.0f;
    engine::Ref<FightMovementDefinitions> movementDefinitions;
    std::vector<std::string> movementTids{""};
    std::vector<std::string> magicTids;
    std::vector<std::string> magicShieldNames;
    std::vector<std::shared_ptr<engine::AudioClip>> shouts;
    engine::Ref<engine::AudioSource> audioSource;
    engine::Ref<FightSoundsScriptableObject> fightSounds;
    // A grab index to force (-1: off).
    int debugIndex = -1;

    // A started movement has two or more animations.
    Event<> OnStartCombo;

    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

    void Run() override;
    bool Running() override { return running; }
    void Stop() override;
    // Each frame while the module runs.
    virtual void Control(bool attackPressed, bool attackPressedDown, bool isMagic);
    // The stick turned by the camera's heading, into the strafe blends (the player's physics step).
    virtual void UpdateStrafe(const engine::Vector3& cameraForward, float horizontal, float vertical);
    // Running with a target: the player walks in strafe mode.
    virtual bool NeedStrafeWalk() { return running && targetEnemy != nullptr; }
    // Running a grab (a movement with a custom hit).
    virtual bool RunningCustomMovement();

    // Animation events of the attack clips.
    void OnSwing();
    void OnStrike(int index);
    void OnEffectStart(const std::string& effect);
    void OnSoundStart(int index);

    // The fighter's target: NPC brains set it; the player's search keeps it up to date.
    void SetTarget(engine::Transform* target);
    engine::Transform* Target() const { return targetEnemy.get(); }
    FightMovementHandler* MovementHandler() const { return movementHandler.get(); }
    // The movements of movementTids then magicTids as found in the catalogue.
    const std::vector<FightMovementDefinition*>& Definitions() const { return definitions; }

    static void Describe(engine::TypeBuilder<AdvancedFightController>& t);

private:
    AnimationSimulator* Simulator();
    void SearchTarget();
    void RotateTowardsTarget();
    void RunRandomMovement(bool isMagic);
    // A grab movement ready to run on the zone's target (the simulated pair placed), or null.
    FightMovementDefinition* TryGrab(Health* zoneTarget);
    bool SpaceBlocked(const FightMovementDefinition& grab) const;
    void InterruptVictim();
    void CrossFadeToGrounded();
    void PlayRandom(const std::vector<std::shared_ptr<engine::AudioClip>>* clips);
    void OnAnimationChange(game::AnimationDefinition* oldAnimation, game::AnimationDefinition* newAnimation);

    // Runtime state
    std::vector<FightMovementDefinition*> definitions;
    size_t magicCount = 0;
    std::unique_ptr<FightMovementHandler> movementHandler;
    engine::Ref<RigidbodyHelper> rigidbodyHelper;
    engine::Ref<PlayerAnimatorHandler> animatorHandler;
    engine::Ref<engine::Animator> animator;
    engine::Ref<RagdollHelper> ragdollHelper;
    engine::Ref<HitHandler> hitHandler;
    engine::Ref<CharacterControl> characterControl;
    engine::Ref<AttackZone> attackZone;
    engine::Ref<Health> health;
    engine::Ref<MagicShield> magicShield;
    engine::Ref<AnimationSimulator> animationSimulator;
    bool running = false;
    engine::Ref<engine::Transform> targetEnemy;
    engine::Ref<engine::Transform> targetBone;
    engine::Ref<Health> targetHealth;
    engine::Ref<RagdollHelper> targetRagdollHelper;
    engine::Ref<Health> victimHealth;
    engine::Ref<HitHandler> victimHitHandler;
    DurationTimer checkTargetTimer;
    DurationTimer fastStopTimer;
    DurationTimer slowStopTimer;
    DurationTimer attackButtonTimer;
};

}  // namespace game
