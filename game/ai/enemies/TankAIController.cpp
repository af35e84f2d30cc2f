/*
 * Carries out the orders of the state machine with the tank's drive, turret and guns. OnInitialize
 * finds the parts and starts the machine; each OnUpdate runs it first and then passes the drive
 * input on. Move does not drive directly: it leaves its result in velocity and rotation, which
 * OnUpdate hands to the tank and clears. RotateTo turns the turret, and Attack fires only once the
 * turret has come round.
 */
#include "game/ai/enemies/TankAIController.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/data/Field.h"
#include "engine/math/Quaternion.h"
#include "game/ai/enemies/TankAIStates.h"
#include "game/player/weapons/IWeapon.h"
#include "game/player/weapons/WeaponController.h"
#include "game/vehicles/tank/TankController.h"
#include "game/vehicles/tank/TankManager.h"
#include "game/vehicles/tank/TankTowerControl.h"

namespace game {

void TankAIStateMachine::GenerateStates(std::vector<std::unique_ptr<AIState>>& states) {
    states.push_back(std::make_unique<TankAIStateIdle>(AIEntity()));
    // Idle is the default, so the machine enters it on its first update.
    defaultState = states.back().get();
    states.push_back(std::make_unique<TankAIStateGoToWeaponRange>(AIEntity()));
    states.push_back(std::make_unique<TankAIStateAttack>(AIEntity()));
    states.push_back(std::make_unique<TankAIStateDead>(AIEntity()));
}

TankAIController::TankAIController() = default;
// Copies the base part only; the parts, the machine and the range come from the copy's own
// Initialize.
TankAIController::TankAIController(const TankAIController& other) : EnemyVehicleAIController(other) {}
TankAIController::~TankAIController() = default;

void TankAIController::Describe(engine::TypeBuilder<TankAIController>& t) {
    t.Base<AIController>();
    engine::Field(t, "raycastPosition", &TankAIController::raycastPosition);
}

void TankAIController::OnInitialize() {
    tankTower = GetComponentInChildren<TankTowerControl>(true);
    tankController = GetComponent<TankController>();
    tankManager = GetComponent<TankManager>();
    FindCommonParts();
    // Dividing by 3.6 turns km/h into the metres per second of the agent: a maxSpeed of 36 gives
    // 10.
    if (navmeshAgent && tankController)
        navmeshAgent->speed = tankController->maxSpeed / 3.6f;
    if (tankTower)
        tankTower->SetState(TankTowerState::Target);
    aiStateMachine = std::make_unique<TankAIStateMachine>(this);
    aiStateMachine->Initialize();
    aiStateMachine->IsRunning = true;
    weaponRange = ComputeWeaponRange();
    // Move turns the body itself; with this left on, the agent would rotate the same transform as
    // well.
    if (navmeshAgent)
        navmeshAgent->updateRotation = false;
    if (tankManager)
        tankManager->Active = true;
}

void TankAIController::OnUpdate() {
    if (aiStateMachine)
        aiStateMachine->Update();
    if (tankController)
        tankController->MoveAI(velocity, rotation);
    // Input lasts for one frame. While attacking, the states call RotateTo and Attack but not
    // Move, so the tank gets 0 and 0 and does not drive on with old input.
    velocity = 0.0f;
    rotation = 0.0f;
}

float TankAIController::ComputeWeaponRange() const {
    if (weaponControllers.empty())
        return DEFAULT_WEAPON_RANGE;
    float sum = 0.0f;
    for (const auto& controller : weaponControllers)
        if (IWeapon* weapon = controller ? controller->GetCurrentWeapon() : nullptr)
            sum += weapon->Range();
    if (sum <= 0.0f)
        return DEFAULT_WEAPON_RANGE;
    // The sum is divided by the number of controllers, those without a weapon included: a gun of
    // range 40 beside an empty controller gives 20.
    return sum / static_cast<float>(weaponControllers.size());
}

void TankAIController::Move(const engine::Vector3& direction) {
    velocity = 0.0f;
    rotation = 0.0f;
    if (engine::GameObject* target = GetVisibleTargetInRange(weaponRange)) {
        if (tankTower)
            tankTower->RotateToTarget(target->transform()->position());
    } else if (tankTower) {
        tankTower->SetState(TankTowerState::Home);
    }
    // Standing still leaves both inputs at 0, but the turret has already been handled above.
    if (direction == engine::Vector3::zero)
        return;
    const engine::Quaternion look = engine::Quaternion::LookRotation(direction, engine::Vector3::up);
    // Closes a share of the remaining turn each frame, so the turn slows as it nears its end: at
    // 0.02 seconds the share is 0.014.
    transform()->SetRotation(
        engine::Quaternion::Lerp(transform()->rotation(), look, engine::Time::deltaTime() * 0.7f));
    // Drive input follows the agent: it is 1 only while the agent itself is moving.
    velocity = navmeshAgent && navmeshAgent->velocity().sqrMagnitude() > 0.0f ? 1.0f : 0.0f;
    rotation = look.eulerAngles().x;
}

void TankAIController::RotateTo(const engine::Vector3& position) {
    if (!tankTower)
        return;
    // Move may have sent the turret home, so it is put back to following a target first.
    tankTower->SetState(TankTowerState::Target);
    tankTower->RotateToTarget(position);
}

void TankAIController::Attack(engine::GameObject* target) {
    if (!target || !tankTower)
        return;
    engine::Transform* turret = tankTower->tower ? tankTower->tower.get() : tankTower->transform();
    const engine::Vector3 aim = turret->forward();
    const engine::Vector3 toTarget = target->transform()->position() - transform()->position();
    // The angle is taken at the tank's position around the vertical axis. At 10 degrees or less
    // the guns may fire; at 12 nothing happens this frame, and the caller tries again later.
    if (std::abs(engine::Vector3::SignedAngle(aim, toTarget, engine::Vector3::up)) > FireAngle)
        return;
    for (const auto& weapons : weaponControllers)
        if (weapons)
            AttackWith(weapons.get(), target);
}

void TankAIController::AttackWith(WeaponController* weapons, engine::GameObject* target) {
    IWeapon* weapon = weapons->GetCurrentWeapon();
    if (!weapon)
        return;
    const float distance =
        engine::Vector3::Distance(transform()->position(), target->transform()->position());
    // weaponRange averages the guns, so each one tests its own limit; a range of 0 or less means
    // no limit.
    if (weapon->Range() > 0.0f && distance > weapon->Range())
        return;
    engine::Vector3 aim = target->transform()->position();
    // An Rpg is aimed at the target's own position, other guns at a point PLAYER_VERTICAL_OFFSET
    // above it.
    if (weapon->GetGunType() != GunType::Rpg)
        aim += engine::Vector3::up * PLAYER_VERTICAL_OFFSET;
    engine::Transform* mount = weapons->transform();
    mount->LookAt(aim);
    // Limits the turn LookAt made to MaxGunTurn from the rest position: an aim needing 45 degrees
    // ends at 30.
    mount->SetLocalRotation(
        engine::Quaternion::RotateTowards(engine::Quaternion::identity, mount->localRotation(), MaxGunTurn));
    weapons->LaunchWeapon();
}

}  // namespace game
