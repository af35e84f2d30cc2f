/*
 * Carries out the orders of the state machine with the mech's legs, cabin and guns. OnInitialize
 * finds the parts, builds the machine and works out one weapon range for the whole mech; from then
 * on OnUpdate runs the machine, and its states steer the mech through Move, RotateTo and Attack.
 * The legs take a turn and a forward input of -1, 0 or 1, while the cabin is aimed on its own. The
 * guns are aimed and limited one by one in AttackWith.
 */
#include "game/ai/enemies/MechAIController.h"

#include <cmath>

#include "engine/data/Field.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "game/ai/enemies/MechAIStates.h"
#include "game/player/weapons/IWeapon.h"
#include "game/player/weapons/WeaponController.h"
#include "game/vehicles/mech/MechCabinRotator.h"
#include "game/vehicles/mech/MechController.h"
#include "game/vehicles/mech/MechJetpack.h"

namespace game {

void MechAIStateMachine::GenerateStates(std::vector<std::unique_ptr<AIState>>& states) {
    states.push_back(std::make_unique<MechAIStateIdle>(AIEntity()));
    // A raw pointer into the list stays valid here: growing the vector moves the unique_ptrs, not
    // the states they own.
    defaultState = states.back().get();
    states.push_back(std::make_unique<MechAIStateGoToWeaponRange>(AIEntity()));
    states.push_back(std::make_unique<MechAIStateAttack>(AIEntity()));
    states.push_back(std::make_unique<MechAIStateDead>(AIEntity()));
    if (isAirborne) {
        // Replaces idle as the default, so the first update of an airborne mech enters the fall.
        // The default is also the fallback for a state that names no successor.
        states.insert(states.begin(), std::make_unique<MechAIStateDeploy>(AIEntity()));
        defaultState = states.front().get();
    }
}

MechAIController::MechAIController() = default;
// Takes over only the base part and maxFixAngle. The state machine belongs to the mech it was
// built for, so a copy starts without machine, parts and range and needs its own Initialize.
MechAIController::MechAIController(const MechAIController& other)
    : EnemyVehicleAIController(other), maxFixAngle(other.maxFixAngle) {}
MechAIController::~MechAIController() = default;

void MechAIController::Describe(engine::TypeBuilder<MechAIController>& t) {
    t.Base<AIController>();
    // raycastPosition is inherited, but AIController, the base named above, does not declare it,
    // so it is registered here.
    engine::Field(t, "raycastPosition", &MechAIController::raycastPosition);
    engine::Field(t, "maxFixAngle", &MechAIController::maxFixAngle);
}

void MechAIController::OnInitialize() {
    cabineRotator = GetComponentInChildren<MechCabinRotator>(true);
    mechController = GetComponent<MechController>();
    FindCommonParts();
    const bool airborne = GetComponentInChildren<MechJetpack>(true) != nullptr;
    if (navmeshAgent) {
        // A jetpack mech starts with the agent off because it is still in the air;
        // MechAIStateDeploy switches it on when it exits.
        navmeshAgent->SetEnabled(!airborne);
        if (mechController)
            navmeshAgent->speed = mechController->MaxForwardSpeed;
    }
    if (cabineRotator)
        cabineRotator->Type = MechCabinControlType::Target;
    // No state runs before the next OnUpdate, so the range worked out below is ready by the time a
    // state asks for it.
    aiStateMachine = std::make_unique<MechAIStateMachine>(this, airborne);
    aiStateMachine->Initialize();
    aiStateMachine->IsRunning = true;
    // The average range of the guns that have a limit. Guns without one reach as far as the cabin
    // tracks the player: a mech armed only with them would otherwise get range 0 and never attack.
    float sum = 0.0f;
    int limited = 0;
    int unlimited = 0;
    for (const auto& controller : weaponControllers) {
        IWeapon* weapon = controller ? controller->GetCurrentWeapon() : nullptr;
        if (weapon && weapon->Range() > 0.0f) {
            sum += weapon->Range();
            ++limited;
        } else if (weapon) {
            ++unlimited;
        }
    }
    unlimitedRange = limited == 0 && unlimited > 0;
    // Guns with ranges 30, 50 and 0 give 80 / 2 = 40, the unlimited one being left out of the
    // average. Only unlimited guns give CabinTrackDistance, 50, and no guns at all give 0.
    weaponRange = limited > 0      ? sum / static_cast<float>(limited)
                  : unlimitedRange ? CabinTrackDistance
                                   : 0.0f;
    if (mechController)
        mechController->SetIsActive(true);
}

void MechAIController::OnUpdate() {
    if (aiStateMachine)
        aiStateMachine->Update();
}

void MechAIController::Move(const engine::Vector3& direction) {
    if (!mechController)
        return;
    // A zero direction is an order to stand: both inputs become 0 and are still sent to the mech.
    const float angle = direction == engine::Vector3::zero
                            ? 0.0f
                            : engine::Vector3::SignedAngle(transform()->forward().normalized(), direction,
                                                           engine::Vector3::up);
    // Turning is all or nothing and goes along with walking: a direction at +25 degrees gives turn
    // 1 and forward 1, one at +6 degrees gives turn 0 and forward 1.
    const float turn = std::abs(angle) > TurnThreshold ? (angle > 0.0f ? 1.0f : -1.0f) : 0.0f;
    const float forward = direction == engine::Vector3::zero ? 0.0f : 1.0f;
    if (cabineRotator) {
        // With nobody in sight the cabin is pointed one unit ahead of the body, which brings it
        // back to the walking direction.
        if (engine::GameObject* target = GetVisibleTargetInRange(CabinTrackDistance))
            cabineRotator->RotateTo(target->transform()->position());
        else
            cabineRotator->RotateTo(transform()->position() + transform()->forward());
    }
    mechController->Move(engine::Vector2(turn, forward));
}

void MechAIController::RotateTo(const engine::Vector3& position) {
    const float angle = engine::Vector3::SignedAngle(transform()->forward(),
                                                     position - transform()->position(), engine::Vector3::up);
    if (cabineRotator)
        cabineRotator->RotateTo(position);
    // The legs help only when the target lies at or beyond half the cabin's maxAngle, and then
    // turn on the spot. With maxAngle 120, a target at 70 degrees sends turn 1 and forward 0,
    // while one at 40 is left to the cabin alone.
    const float halfCabin = cabineRotator ? cabineRotator->maxAngle * 0.5f : 45.0f;
    if (std::abs(angle) >= halfCabin && mechController)
        mechController->Move(engine::Vector2(angle > 0.0f ? 1.0f : -1.0f, 0.0f));
}

void MechAIController::Attack(engine::GameObject* target) {
    if (!target)
        return;
    for (const auto& weapons : weaponControllers)
        if (weapons)
            AttackWith(weapons.get(), target);
}

void MechAIController::AttackWith(WeaponController* weapons, engine::GameObject* target) {
    IWeapon* weapon = weapons->GetCurrentWeapon();
    const float distance =
        engine::Vector3::Distance(transform()->position(), target->transform()->position());
    // weaponRange is an average, so each gun checks its own limit again: with ranges 30 and 50 and
    // a target at 38, the first holds its fire and the second launches.
    if (weapon && weapon->Range() > 0.0f && distance > weapon->Range())
        return;
    engine::Transform* mount = weapons->transform();
    mount->LookAt(target->transform()->position() + engine::Vector3::up * PLAYER_VERTICAL_OFFSET);
    // LookAt may turn the mount by any angle; this cuts the local rotation back to maxFixAngle
    // from rest. If the aim needs 50 degrees and the limit is 30, the mount stops at 30.
    mount->SetLocalRotation(
        engine::Quaternion::RotateTowards(engine::Quaternion::identity, mount->localRotation(), maxFixAngle));
    weapons->LaunchWeapon();
}

}  // namespace game
