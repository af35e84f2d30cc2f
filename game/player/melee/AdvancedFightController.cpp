/*
 * Runs melee as a loop around one movement handler. Control, called each frame, turns buttons into
 * an attack request, advances the current movement, keeps the target in view and starts or ends
 * movements. RunRandomMovement picks what to play, trying TryGrab first, and OnStrike later turns
 * the clip's events into damage. A grab goes through the shared AnimationSimulator: TryGrab places
 * the simulated pair, the real characters snap to it, and LateUpdate keeps the attacker on it.
 * Awake must have built the handler before Control does anything, and Run must have switched the
 * module on.
 */
#include "game/player/melee/AdvancedFightController.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/data/Field.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/core/health/AttackZone.h"
#include "game/core/health/DamageTypes.h"
#include "game/core/health/Health.h"
#include "game/core/health/WhoIs.h"
#include "game/core/services/CustomUnityExtensions.h"
#include "game/core/services/ServiceLocator.h"
#include "game/core/services/Tags.h"
#include "game/core/services/Vector3Extensions.h"
#include "game/player/melee/AnimationSimulator.h"
#include "game/player/melee/FightSoundsScriptableObject.h"
#include "game/player/melee/HitHandler.h"
#include "game/player/melee/KinematicAnimationSwitch.h"
#include "game/player/motor/CharacterControl.h"
#include "game/player/motor/PlayerAnimatorHandler.h"
#include "game/player/motor/RigidbodyHelper.h"
#include "game/player/powers/MagicShield.h"
#include "game/player/ragdoll/RagdollHelper.h"

namespace game {

using CustomUnityExtensions::GetComponentSafe;
using engine::Quaternion;
using engine::Transform;
using engine::Vector3;

namespace {
constexpr float kCheckTargetInterval = 0.5f;
constexpr float kAttackHoldTime = 0.3f;
// The player leaves melee after the shorter time when there is no target, and after the longer one
// when a target is near but no movement is played.
constexpr float kFastStopTime = 4.0f;
constexpr float kSlowStopTime = 9.0f;
constexpr float kGroundedFade = 0.25f;
// Grab odds for a zone target at or below kWeakTargetHealth; a healthier one gets kGrabChance.
constexpr float kGrabChanceWeakTarget = 0.7f;
constexpr float kGrabChance = 0.3f;
constexpr float kWeakTargetHealth = 50.0f;
}  // namespace

// Only the fields set in the editor are listed; handler, component references, timers and
// OnStartCombo subscribers start from their defaults, and Awake fills in the copy's own parts. A
// new editor field has to be added here and in Describe, or copies silently get its default value.
AdvancedFightController::AdvancedFightController(const AdvancedFightController& other)
    : engine::MonoBehaviour(other),
      isPlayer(other.isPlayer),
      castRadius(other.castRadius),
      lostTargetDistance(other.lostTargetDistance),
      rotateTowardsTargetSpeed(other.rotateTowardsTargetSpeed),
      movementDefinitions(other.movementDefinitions),
      movementTids(other.movementTids),
      magicTids(other.magicTids),
      magicShieldNames(other.magicShieldNames),
      shouts(other.shouts),
      audioSource(other.audioSource),
      fightSounds(other.fightSounds),
      debugIndex(other.debugIndex) {}

AdvancedFightController::~AdvancedFightController() = default;

void AdvancedFightController::Describe(engine::TypeBuilder<AdvancedFightController>& t) {
    engine::Field(t, "isPlayer", &AdvancedFightController::isPlayer);
    engine::Field(t, "castRadius", &AdvancedFightController::castRadius);
    engine::Field(t, "lostTargetDistance", &AdvancedFightController::lostTargetDistance);
    engine::Field(t, "rotateTowardsTargetSpeed", &AdvancedFightController::rotateTowardsTargetSpeed);
    engine::Field(t, "movementDefinitions", &AdvancedFightController::movementDefinitions);
    engine::Field(t, "movementTids", &AdvancedFightController::movementTids);
    engine::Field(t, "magicTids", &AdvancedFightController::magicTids);
    engine::Field(t, "magicShieldNames", &AdvancedFightController::magicShieldNames);
    engine::Field(t, "shouts", &AdvancedFightController::shouts);
    engine::Field(t, "audioSource", &AdvancedFightController::audioSource);
    engine::Field(t, "fightSounds", &AdvancedFightController::fightSounds);
    engine::Field(t, "debugIndex", &AdvancedFightController::debugIndex);
    // These four are the animation events of the attack clips, registered by name, so renaming one
    // here must go together with the clips that use it.
    t.Method("OnSwing", &AdvancedFightController::OnSwing)
        .Method("OnStrike", &AdvancedFightController::OnStrike)
        .Method("OnEffectStart", &AdvancedFightController::OnEffectStart)
        .Method("OnSoundStart", &AdvancedFightController::OnSoundStart);
}

// Collects the fighter's parts, resolves the movement ids and builds the handler. The definitions
// are borrowed pointers from the catalogue lookup, so what they point to must outlive this
// fighter's use of them.
void AdvancedFightController::Awake() {
    engine::GameObject* o = gameObject();
    rigidbodyHelper = GetComponentSafe<RigidbodyHelper>(o);
    animatorHandler = GetComponentSafe<PlayerAnimatorHandler>(o);
    animator = GetComponentSafe<engine::Animator>(o);
    ragdollHelper = GetComponentSafe<RagdollHelper>(o);
    hitHandler = GetComponentSafe<HitHandler>(o);
    characterControl = GetComponentSafe<CharacterControl>(o);
    attackZone = o->GetComponentInChildren<AttackZone>(true);
    health = GetComponentSafe<Health>(o);
    magicShield = o->GetComponent<MagicShield>();

    // The ordinary movements first, then the magic ones; a tid the catalogue lacks is left out. A fighter
    // without a catalogue has no movements.
    definitions.clear();
    // Counts only the magic ids that were found, so definitions.size() - magicCount is the index
    // of the first magic movement. With four ordinary ids, one of them missing, and two magic ids,
    // the list holds 5, magicCount is 2 and magic starts at index 3.
    magicCount = 0;
    // Reports whether the id was found, which the magic loop needs for its count. A missing id is
    // logged and the fighter keeps the rest.
    auto add = [this](const std::string& tid) {
        FightMovementDefinition* found =
            FightMovementDefinitions::Find(movementDefinitions->definitions, tid);
        if (!found)
            engine::Debug::LogErrorFormat("Fight movement '{0}' not found for '{1}'.", tid,
                                          gameObject()->name());
        else
            definitions.push_back(found);
        return found != nullptr;
    };
    if (movementDefinitions) {
        for (const std::string& tid : movementTids)
            add(tid);
        for (const std::string& tid : magicTids)
            if (add(tid))
                ++magicCount;
    }

    // Built last because it takes the animator and health pointers looked up above.
    movementHandler = std::make_unique<FightMovementHandler>(animator.get(), health.get());
    movementHandler->OnAnimationChange.Add(this, &AdvancedFightController::OnAnimationChange);
}

// Returns null when no simulator is registered. That result is not remembered, so the next call
// looks again.
AnimationSimulator* AdvancedFightController::Simulator() {
    // Looked up at the first grab or kinematic animation: most fighters never need it.
    if (!animationSimulator)
        animationSimulator = ServiceLocator::Get<AnimationSimulator>(false);
    return animationSimulator.get();
}

// Removes the subscription made in Awake; the handler is null if Awake has not run.
void AdvancedFightController::OnDestroy() {
    if (movementHandler)
        movementHandler->OnAnimationChange.Remove(this, &AdvancedFightController::OnAnimationChange);
}

// Calling it again while running changes nothing. The player searches at once instead of waiting
// out the first check interval.
void AdvancedFightController::Run() {
    if (running)
        return;
    running = true;
    checkTargetTimer.Run(kCheckTargetInterval);
    if (isPlayer)
        SearchTarget();
}

// Ends melee, whether called from outside or by the player's own timers in Control.
void AdvancedFightController::Stop() {
    if (!running)
        return;
    running = false;
    // Reads the handler's current definition to learn whether a grab is on, so it has to come
    // before Clear.
    InterruptVictim();
    if (movementHandler)
        movementHandler->Clear();
    fastStopTimer.Stop();
    slowStopTimer.Stop();
    // A ragdoll or a hit reaction is already in charge of the body, so the fade to the grounded
    // state is left out for them.
    if (!(ragdollHelper && ragdollHelper->Ragdolled()) && !(hitHandler && hitHandler->Running()))
        CrossFadeToGrounded();
}

bool AdvancedFightController::RunningCustomMovement() {
    const FightMovementDefinition* current = movementHandler ? movementHandler->Definition() : nullptr;
    return running && current && current->useCustomHit;
}

// Breaks off the victim's reaction if a grab is being played. victimHitHandler still holds the
// victim of the last grab afterwards, so the check of the current definition is what keeps an
// ordinary punch from interrupting that earlier victim.
void AdvancedFightController::InterruptVictim() {
    const FightMovementDefinition* current = movementHandler ? movementHandler->Definition() : nullptr;
    if (current && current->useCustomHit && victimHitHandler)
        victimHitHandler->Interrupt();
}

void AdvancedFightController::CrossFadeToGrounded() {
    if (animatorHandler)
        animatorHandler->GroundedState().RunCrossFixed(kGroundedFade);
}

// Sets the target and the three references derived from it together, so they can't describe
// different enemies. Without a Health the target's own transform serves as the bone; null clears
// all four.
void AdvancedFightController::SetTarget(Transform* target) {
    targetEnemy = target;
    targetHealth = target ? target->GetComponent<Health>() : nullptr;
    targetBone = targetHealth ? targetHealth->GetTargetBone() : target;
    targetRagdollHelper = target ? target->GetComponent<RagdollHelper>() : nullptr;
}

// The order matters: a hit reaction cancels the movement first, then the handler advances, and the
// decisions below read that fresh state.
void AdvancedFightController::Control(bool attackPressed, bool attackPressedDown, bool isMagic) {
    if (!running || !movementHandler)
        return;

    // An NPC's request is taken as it is. A player's press is stretched by kAttackHoldTime: a
    // one-frame tap at time 1.0 still counts as an attack until about 1.3, so a tap shortly before
    // a movement ends can start the next one. RunRandomMovement stops the timer, so the stretched
    // part of a tap is used up by one start.
    bool attack = attackPressed;
    if (isPlayer) {
        if (attackPressedDown)
            attackButtonTimer.Run(kAttackHoldTime);
        attack = attackPressed || attackButtonTimer.InProgress();
    }
    if (animatorHandler)
        animatorHandler->SetContinueFightCombo(attack);

    // Being hit cancels the fighter's own movement. The victim is released before Clear, while the
    // definition still tells that it was a grab.
    if (hitHandler && hitHandler->Running()) {
        InterruptVictim();
        movementHandler->Clear();
    }
    if (movementHandler->Definition())
        movementHandler->UpdateStates();

    if (isPlayer && checkTargetTimer.Done()) {
        SearchTarget();
        checkTargetTimer.Run(kCheckTargetInterval);
    }

    const game::AnimationDefinition* animation = movementHandler->AnimationDefinition();
    // During a kinematic animation LateUpdate copies the simulated attacker's rotation, so turning
    // here would be overwritten.
    if (targetEnemy && !(animation && animation->kinematic))
        RotateTowardsTarget();

    // A hit reaction that reports MustExit no longer blocks an attack; it is then cleared just
    // before the new movement starts.
    const bool hitIdle = !hitHandler || !hitHandler->Running() || hitHandler->MustExit();
    const bool grounded = !characterControl || characterControl->Grounded();
    // Magic may start in the air, other attacks need the ground. Nothing starts while a movement
    // is current; a finished one is cleared in the other branch, so the next attack begins on a
    // later call.
    if (attack && hitIdle && (grounded || isMagic) && !movementHandler->Definition()) {
        if (hitHandler && hitHandler->Running())
            hitHandler->Clear();
        RunRandomMovement(isMagic);
    } else if (movementHandler->Definition() && movementHandler->MustExit()) {
        movementHandler->Clear();
        CrossFadeToGrounded();
    }

    // From here on only the player's automatic exit is handled; an NPC stays in melee until
    // something calls Stop.
    if (!isPlayer)
        return;
    if (movementHandler->Definition()) {
        fastStopTimer.Stop();
        slowStopTimer.Stop();
    } else {
        // Having a target holds back the fast timer but not the slow one. If the last movement
        // ends at time 10 with no target, melee stops at about 14; with a target near all along it
        // stops at about 19. A new movement resets both.
        if (targetEnemy)
            fastStopTimer.Stop();
        else if (!fastStopTimer.Running())
            fastStopTimer.Run(kFastStopTime);
        if (!slowStopTimer.Running())
            slowStopTimer.Run(kSlowStopTime);
    }
    if (fastStopTimer.Done() || slowStopTimer.Done())
        Stop();
}

// Drops a target that is dead, has lost its bone or is too far away, then looks for a nearer
// living enemy. By default the drop distance, 2.2, is larger than the search radius, 1.7, so a
// small step back need not lose the target.
void AdvancedFightController::SearchTarget() {
    const Vector3 position = transform()->position();
    if (targetEnemy && ((targetHealth && targetHealth->Dead()) || !targetBone ||
                        Vector3::Distance(position, targetBone->position()) >= lostTargetDistance))
        SetTarget(nullptr);

    // Starting from the current target's distance means another enemy must be strictly nearer to
    // take over: with the target at 1.5, one at 1.4 wins and one at 1.6 does not. Without a target
    // this is 0, which no distance can beat, so the first enemy found is accepted as it comes and
    // later ones must be nearer than that.
    float nearest = targetBone ? Vector3::Distance(position, targetBone->position()) : 0.0f;
    Transform* found = nullptr;
    for (engine::Collider* collider :
         engine::Physics::OverlapSphere(position + Vector3::up, castRadius, NpcLayerMask)) {
        const WhoIsResult result = WhoIs::Resolve(collider, WhoIs::Entities().Enemy);
        if (result.IsEmpty())
            continue;
        auto* enemyHealth = result.gameObject->GetComponent<Health>();
        if (!enemyHealth || enemyHealth->Dead())
            continue;
        // Measured to the collider that was touched, not to the enemy's root, so several colliders
        // of one enemy compete separately.
        const float distance = Vector3::Distance(position, collider->transform()->position());
        if ((!targetEnemy && !found) || distance < nearest) {
            found = result.transform.get();
            nearest = distance;
        }
    }
    // The nearest collider may belong to the present target, in which case its references are
    // kept.
    if (found && found != targetEnemy.get())
        SetTarget(found);
}

// Turns a limited step per call around the vertical axis. It needs a target, which Control has
// checked.
void AdvancedFightController::RotateTowardsTarget() {
    // A strongly ragdolled body can lie away from its root transform, so the aim follows the bone
    // then.
    const bool onBone = targetRagdollHelper && targetRagdollHelper->VeryRagdolled() && targetBone;
    const Vector3 aim = onBone ? targetBone->position() : targetEnemy->position();
    const Vector3 direction = Vector3Extensions::RemoveVertical(aim - transform()->position());
    // Standing right above or below the aim leaves no heading to look along.
    if (direction.sqrMagnitude() < 1e-6f)
        return;
    // Turning is fastest between movements. With speed 10 and a frame of 0.02 the step is 0.2 when
    // idle, 0.06 during a movement and 0.02 when the clip sets preventYRotation, which slows the
    // turn without stopping it.
    float factor = 1.0f;
    if (const game::AnimationDefinition* animation = movementHandler->AnimationDefinition())
        factor = animation->preventYRotation ? 0.1f : 0.3f;
    else if (movementHandler->Definition())
        factor = 0.3f;
    const Quaternion wanted = Quaternion::LookRotation(direction);
    transform()->SetRotation(Quaternion::RotateTowards(
        transform()->rotation(), wanted, rotateTowardsTargetSpeed * engine::Time::deltaTime() * factor));
}

// Chooses a movement and starts it: a grab if TryGrab allows one, otherwise a random definition.
// Control calls it only when no movement is current.
void AdvancedFightController::RunRandomMovement(bool isMagic) {
    attackButtonTimer.Stop();
    Health* zoneTarget = attackZone ? attackZone->TargetHealth() : nullptr;

    // TryGrab refuses a null target, so passing null for magic rules out a grab.
    FightMovementDefinition* chosen = TryGrab(isMagic ? nullptr : zoneTarget);
    if (!chosen) {
        const size_t total = definitions.size();
        const size_t ordinary = total - magicCount;
        if (total == 0)
            return;
        auto pick = [](size_t from, size_t to) {
            return static_cast<size_t>(engine::Random::Range(static_cast<int>(from), static_cast<int>(to)));
        };
        // With 3 ordinary and 2 magic movements, a magic attack draws from index 3 up and an
        // ordinary one from 0 up.
        size_t index = isMagic ? pick(ordinary, total) : pick(0, ordinary);
        // With no magic movements the magic range begins at total, one past the end; the clamp
        // turns that into the last ordinary movement.
        if (index >= total)
            index = total - 1;
        // Steps to the neighbour to avoid playing the same movement twice in a row.
        if (definitions[index] == movementHandler->LastDefinition())
            index = index > 0 ? index - 1 : total - 1;
        // Stepping back from the first magic movement lands on an ordinary one, so a magic one is
        // drawn again. This second draw can repeat the last movement.
        if (isMagic && index < ordinary && magicCount > 0)
            index = pick(ordinary, total);
        chosen = definitions[index];
    }

    // Starts the victim's side of the grab and snaps both real characters onto the simulated pair,
    // which TryGrab has just placed. The victim is remembered because OnStrike damages it directly
    // and InterruptVictim releases it.
    if (chosen->useCustomHit && zoneTarget && animationSimulator && animationSimulator->animator &&
        animationSimulator->victimAnimator) {
        victimHealth = zoneTarget;
        victimHitHandler = zoneTarget->GetComponent<HitHandler>();
        if (victimHitHandler)
            victimHitHandler->RunCustomMovement(chosen->customHitTid);
        const Transform* simulated = animationSimulator->animator->transform();
        transform()->SetPositionAndRotation(simulated->position(), simulated->rotation());
        const Transform* simulatedVictim = animationSimulator->victimAnimator->transform();
        zoneTarget->transform()->SetPositionAndRotation(simulatedVictim->position(),
                                                        simulatedVictim->rotation());
    }

    // These ids stand for a shield power: the storm is triggered and the handler is not run, so no
    // movement becomes current.
    if (magicShield) {
        for (const std::string& name : magicShieldNames) {
            if (name == chosen->tid) {
                magicShield->ActivateLightningStorm();
                return;
            }
        }
    }

    movementHandler->Run(chosen);
    if (chosen->animations.size() >= 2)
        OnStartCombo.Raise();
}

FightMovementDefinition* AdvancedFightController::TryGrab(Health* zoneTarget) {
    // Simulator() fills animationSimulator, so it has to stay ahead of the checks that dereference
    // it. Standing after the cheaper tests, it is not reached for NPCs or without a target.
    if (!isPlayer || !zoneTarget || !movementDefinitions || !Simulator() || !animationSimulator->animator ||
        !animationSimulator->victimAnimator || !animationSimulator->cameraAnchor)
        return nullptr;
    // Health of exactly 50 still counts as weak and gives 0.7; anything above gives 0.3.
    const float chance =
        zoneTarget->GetCurrentHealthNumeric() <= kWeakTargetHealth ? kGrabChanceWeakTarget : kGrabChance;
    // A forced debugIndex skips the dice roll but not the checks that follow.
    if (!(engine::Random::value() < chance || debugIndex != -1))
        return nullptr;
    const FightMovementDefinition* current = movementHandler->Definition();
    if (current && current->useCustomHit)
        return nullptr;
    engine::GameObject* target = zoneTarget->gameObject();
    if (!target->CompareTag(Tags::Enemy))
        return nullptr;
    auto* targetHits = target->GetComponent<HitHandler>();
    auto* targetRagdoll = target->GetComponent<RagdollHelper>();
    // A victim that is a ragdoll, or is about to become one, can't be led through a posed
    // animation.
    if ((targetHits && targetHits->WillRagdoll()) || (targetRagdoll && targetRagdoll->Ragdolled()))
        return nullptr;

    std::vector<FightMovementDefinition>& grabs = movementDefinitions->grabDefinitions;
    const int count = static_cast<int>(grabs.size()) - static_cast<int>(magicTids.size());
    int index = debugIndex;
    if (index == -1) {
        if (count <= 0)
            return nullptr;
        index = engine::Random::Range(0, count);
        // Compares addresses, and the result is returned as a pointer into the same vector, so the
        // catalogue's grab list must not be resized while a handler holds one of its entries.
        if (&grabs[static_cast<size_t>(index)] == movementHandler->LastDefinition())
            index = index > 0 ? index - 1 : static_cast<int>(grabs.size()) - 1;
    }
    // Also catches a forced index outside the list: 7 with five grabs means no grab.
    if (index < 0 || index >= static_cast<int>(grabs.size()))
        return nullptr;
    FightMovementDefinition& grab = grabs[static_cast<size_t>(index)];

    // The simulated pair faces each other, the victim a metre ahead of the attacker at the victim's height.
    Transform* attacker = animationSimulator->animator->transform();
    Transform* victim = animationSimulator->victimAnimator->transform();
    const Vector3 victimAt = zoneTarget->transform()->position();
    Vector3 attackerAt = transform()->position();
    // For a player at (0, 0, 0) and a victim at (0, 1, 3), the simulated attacker stands at (0, 1,
    // 0) facing the victim, the simulated victim ends at (0, 1, 1) and the anchor at (0, 1, 0.5).
    attackerAt.y = victimAt.y;
    victim->SetPosition(victimAt);
    attacker->SetPosition(attackerAt);
    const Vector3 between = Vector3Extensions::RemoveVertical(victimAt - attackerAt);
    // If both stand on the same spot seen from above, the pair keeps its earlier rotations.
    if (between.sqrMagnitude() > 1e-6f) {
        attacker->SetRotation(Quaternion::LookRotation(between));
        victim->SetRotation(Quaternion::LookRotation(-between));
    }
    victim->SetPosition(attacker->position() + attacker->forward());
    Transform* anchor = animationSimulator->cameraAnchor.get();
    // SpaceBlocked measures from this anchor, so it must be placed before the test.
    anchor->SetPositionAndRotation(attacker->position() + attacker->forward() * 0.5f, attacker->rotation());

    // Only the simulated pair has moved so far; on a refusal the real characters stay put and the
    // caller picks another movement.
    if (grab.testSpace && SpaceBlocked(grab))
        return nullptr;
    return &grab;
}

// The capsule is given in the anchor's local space and so turns with the grab. Static objects and
// vehicles block it; other moving objects do not, so the fighters' own bodies don't get in the
// way.
bool AdvancedFightController::SpaceBlocked(const FightMovementDefinition& grab) const {
    const Transform* anchor = animationSimulator->cameraAnchor.get();
    const CapsuleDefinition& capsule = grab.testSpaceCapsule;
    for (engine::Collider* collider : engine::Physics::OverlapCapsule(
             anchor->TransformPoint(capsule.start), anchor->TransformPoint(capsule.end), capsule.radius)) {
        if (collider->gameObject()->isStatic() || WhoIs::Compare(collider, WhoIs::Entities().Vehicle))
            return true;
    }
    return false;
}

// The index selects the hit within the current movement. An event that arrives during a hit
// reaction, after the movement was cleared or with an index out of range is ignored.
void AdvancedFightController::OnStrike(int index) {
    if ((hitHandler && hitHandler->Running()) || !movementHandler || !movementHandler->Definition())
        return;
    const FightMovementDefinition* movement = movementHandler->Definition();
    if (index < 0 || index >= static_cast<int>(movement->hits.size()))
        return;
    const FightHitDefinition& hit = movement->hits[static_cast<size_t>(index)];
    bool hitSomebody = false;
    // A grab hits the victim recorded at its start, wherever the attack zone is now.
    if (movement->useCustomHit) {
        if (victimHealth) {
            victimHealth->ApplyDamage(hit.damage, DamageTypes::Punch, gameObject());
            hitSomebody = true;
        }
    } else if (Health* target = attackZone ? attackZone->TargetHealth() : nullptr) {
        auto* targetHits = target->GetComponent<HitHandler>();
        // The target's hit handler can refuse the hit; then no damage is dealt and the miss sound
        // plays. A target without a handler takes the damage directly.
        if (!targetHits || targetHits->HandleHit(hit, transform())) {
            target->ApplyDamage(hit.damage, DamageTypes::Punch, gameObject());
            hitSomebody = true;
        }
    }
    if (fightSounds)
        PlayRandom(hitSomebody ? &fightSounds->strikeClips : &fightSounds->missClips);
}

void AdvancedFightController::OnSwing() {
    if (fightSounds)
        PlayRandom(&fightSounds->missClips);
}

void AdvancedFightController::OnEffectStart(const std::string& effect) {
    (void)effect;
    if (magicShield)
        magicShield->ActivateShockWave();
}

void AdvancedFightController::OnSoundStart(int index) {
    if (audioSource && index >= 0 && index < static_cast<int>(shouts.size()))
        audioSource->PlayOneShot(shouts[static_cast<size_t>(index)]);
}

// The list pointer must not be null. The empty check comes first because a random element is
// dereferenced below.
void AdvancedFightController::PlayRandom(const std::vector<std::shared_ptr<engine::AudioClip>>* clips) {
    if (!audioSource || clips->empty())
        return;
    audioSource->PlayOneShot(*engine::Random::Element(*clips));
}

// Turns the stick from camera space to world space and then into the fighter's own space. With the
// camera facing +z, the fighter facing +x and the stick pushed forward, the motion is world +z,
// the fighter's left, so StrafeX goes to -1 and StrafeY to 0.
void AdvancedFightController::UpdateStrafe(const Vector3& cameraForward, float horizontal, float vertical) {
    if (!animatorHandler)
        return;
    const Vector3 heading = Vector3Extensions::RemoveVertical(cameraForward);
    // A camera looking straight up or down has no heading, so the stick is then read along the
    // world axes.
    const Quaternion turn =
        heading.sqrMagnitude() > 1e-6f ? Quaternion::LookRotation(heading) : Quaternion::identity;
    const Vector3 local = transform()->InverseTransformDirection(turn * Vector3(horizontal, 0.0f, vertical));
    animatorHandler->StrafeX().BlendTo(local.x);
    animatorHandler->StrafeY().BlendTo(local.z);
}

void AdvancedFightController::OnAnimationChange(game::AnimationDefinition* oldAnimation,
                                                game::AnimationDefinition* newAnimation) {
    // The simulator is passed as a callback, so its lookup can wait until a kinematic animation
    // needs it.
    SwitchKinematicAnimation(
        oldAnimation, newAnimation, rigidbodyHelper.get(), this, [this] { return Simulator(); },
        SimulatedRole::Attacker());
}

// Keeps the real attacker on the simulated one during a kinematic animation. It reads the stored
// simulator without looking one up, so other fighters pay nothing for it here.
void AdvancedFightController::LateUpdate() {
    const game::AnimationDefinition* animation =
        movementHandler ? movementHandler->AnimationDefinition() : nullptr;
    if (!animation || !animation->kinematic || !animationSimulator || !animationSimulator->animator)
        return;
    const Transform* simulated = animationSimulator->animator->transform();
    transform()->SetPositionAndRotation(simulated->position(), simulated->rotation());
}

}  // namespace game
