#include "game/ai/dogs/DogAIStates.h"

#include "engine/math/Random.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshHit.h"
#include "game/ai/dogs/DogAIController.h"
#include "game/core/services/MessageID.h"
#include "game/core/services/ServiceLocator.h"
#include "game/core/settings/DogSettingsItem.h"
#include "game/gameplay/dogs/Dog.h"
#include "game/gameplay/dogs/DogSpot.h"

namespace game {

namespace {
// The point around the destination within which the mesh must reach, else the dog heads for the player.
constexpr float SampleDistance = 2.0f;

engine::Vector3 Flat(engine::Vector3 v) {
    v.y = 0.0f;
    return v.normalized();
}
}  // namespace

DogAIState::DogAIState(IAIEntity* entity) : AIState(entity) {}

DogAIController* DogAIState::Controller() const {
    return dynamic_cast<DogAIController*>(AIEntity);
}

game::Dog* DogAIState::Dog() const {
    DogAIController* controller = Controller();
    return controller ? controller->GetDog() : nullptr;
}

const DogSettingsItem* DogAIState::Settings() const {
    game::Dog* dog = Dog();
    return dog ? dog->Settings : nullptr;
}

float DogAIState::Health() const {
    return AIEntity->Health();
}

bool DogAIState::HasTarget() const {
    DogAIController* controller = Controller();
    return controller && controller->GetTargetManager() && controller->GetTargetManager()->HasTarget();
}

engine::GameObject* DogAIState::Target() const {
    DogAIController* controller = Controller();
    return controller && controller->GetTargetManager() ? controller->GetTargetManager()->Target() : nullptr;
}

void DogAIState::SetStopped(bool stopped) const {
    if (engine::NavMeshAgent* agent = NavMeshAgent(); agent && agent->isOnNavMesh())
        agent->SetIsStopped(stopped);
}

void DogAIState::SetSpeed(bool run) const {
    engine::NavMeshAgent* agent = NavMeshAgent();
    const DogSettingsItem* settings = Settings();
    if (agent && settings)
        agent->speed = run ? settings->RunSpeed() : settings->WalkSpeed();
}

void DogAIState::SetAutoRepath(bool on) const {
    if (engine::NavMeshAgent* agent = NavMeshAgent())
        agent->autoRepath = on;
}

bool DogAIState::PathTo(const engine::Vector3& destination, engine::NavMeshPath& path) const {
    engine::NavMeshAgent* agent = NavMeshAgent();
    if (!agent || !agent->isOnNavMesh() || !agent->CalculatePath(destination, path) ||
        path.status() != engine::NavMeshPathStatus::PathComplete)
        return false;
    return agent->SetPath(path);
}

// ---- Idle ---------------------------------------------------------------------------------------------

AIState* DogAIStateIdle::GetNextState() {
    if (Health() == 0.0f)
        return GetFollower<DogAIStateDead>();
    for (AIState* next : std::initializer_list<AIState*>{GetFollower<DogAIStateAttack>(),
                                                         GetFollower<DogAIStateGoToAttackRange>(),
                                                         GetFollower<DogAIStateFollow>()})
        if (next && next->IsValid())
            return next;
    return nullptr;
}

// ---- Follow -------------------------------------------------------------------------------------------

DogAIStateFollow::DogAIStateFollow(IAIEntity* entity) : DogAIState(entity) {
    TimerInterval = 0.25f;
    DrawFollowRange();
}

void DogAIStateFollow::DrawFollowRange() {
    followRange = engine::Random::Range(FollowRange.x, FollowRange.y);
}

void DogAIStateFollow::OnEnter() {
    lastDestination = engine::Vector3::zero;
    isValid = true;
    SetAutoRepath(false);
    SetSpeed(false);
}

void DogAIStateFollow::OnExit() {
    DrawFollowRange();
    isValid = true;
    SetAutoRepath(true);
    SetSpeed(false);
}

bool DogAIStateFollow::OnIsValid() {
    game::Dog* dog = Dog();
    if (!isValid || Health() == 0.0f || HasTarget() || !dog || !dog->Spot)
        return false;
    return engine::Vector3::Distance(Position(), dog->Spot->Position()) > followRange;
}

void DogAIStateFollow::OnTimerTick() {
    game::Dog* dog = Dog();
    if (!dog || !dog->Spot)
        return;
    engine::Vector3 destination = dog->Spot->Position();
    if (engine::Vector3::Distance(destination, lastDestination) < MinDistanceToRepath)
        return;
    lastDestination = destination;
    engine::NavMeshAgent* agent = NavMeshAgent();
    engine::NavMeshHit hit;
    if (agent && !engine::NavMesh::SamplePosition(destination, hit, SampleDistance, agent->areaMask) &&
        dog->Owner)
        destination = dog->Owner->transform()->position();
    isValid = PathTo(destination, path);
    if (isValid)
        SetSpeed(engine::Vector3::Distance(Position(), dog->Spot->Position()) > MinDistanceToRun);
}

AIState* DogAIStateFollow::GetNextState() {
    if (IsValid())
        return this;
    if (Health() == 0.0f)
        return GetFollower<DogAIStateDead>();
    for (AIState* next : std::initializer_list<AIState*>{GetFollower<DogAIStateAttack>(),
                                                         GetFollower<DogAIStateGoToAttackRange>()})
        if (next && next->IsValid())
            return next;
    return GetFollower<DogAIStateIdle>();
}

// ---- GoToAttackRange ----------------------------------------------------------------------------------

DogAIStateGoToAttackRange::DogAIStateGoToAttackRange(IAIEntity* entity) : DogAIState(entity) {
    TimerInterval = 0.25f;
}

void DogAIStateGoToAttackRange::OnEnter() {
    lastTargetPos = engine::Vector3::zero;
    isValid = true;
    SetSpeed(true);
    SetAutoRepath(false);
}

void DogAIStateGoToAttackRange::OnExit() {
    isValid = true;
    SetSpeed(false);
    SetAutoRepath(true);
}

bool DogAIStateGoToAttackRange::OnIsValid() {
    engine::GameObject* target = Target();
    if (!isValid || Health() == 0.0f || !target)
        return false;
    return engine::Vector3::Distance(target->transform()->position(), Position()) >
           AIEntity->GetWeaponRange();
}

void DogAIStateGoToAttackRange::OnTimerTick() {
    engine::GameObject* target = Target();
    if (!target)
        return;
    const engine::Vector3 targetPosition = target->transform()->position();
    if (engine::Vector3::Distance(Position(), targetPosition) < MinDistanceToRepath)
        return;
    if (engine::NavMeshAgent* agent = NavMeshAgent(); agent && agent->isOnNavMesh())
        agent->ResetPath();
    lastTargetPos = targetPosition;
    isValid = PathTo(targetPosition, path);
}

AIState* DogAIStateGoToAttackRange::GetNextState() {
    if (IsValid())
        return this;
    if (Health() == 0.0f)
        return GetFollower<DogAIStateDead>();
    if (AIState* attack = GetFollower<DogAIStateAttack>(); attack && attack->IsValid())
        return attack;
    return GetFollower<DogAIStateFollow>();
}

// ---- Attack -------------------------------------------------------------------------------------------

DogAIStateAttack::DogAIStateAttack(IAIEntity* entity) : DogAIState(entity) {
    TimerInterval = 1.0f;
}

void DogAIStateAttack::OnEnter() {
    target = nullptr;
    SetStopped(true);
}

bool DogAIStateAttack::OnIsValid() {
    engine::GameObject* current = Target();
    if (Health() == 0.0f || !current)
        return false;
    return engine::Vector3::Distance(current->transform()->position(), Position()) <=
           AIEntity->GetWeaponRange();
}

void DogAIStateAttack::OnUpdate(float) {
    target = Target();
    if (!target)
        return;
    const engine::Vector3 toTarget = Flat(target->transform()->position() - Position());
    const engine::Vector3 forward = Flat(AIEntity->Owner()->transform()->forward());
    if (engine::Vector3::Dot(toTarget, forward) < MinFacingDot) {
        AIEntity->RotateTo(target->transform()->position());
        target = nullptr;
    }
}

void DogAIStateAttack::OnTimerTick() {
    if (target)
        AIEntity->Attack(target);
}

AIState* DogAIStateAttack::GetNextState() {
    if (IsValid())
        return this;
    if (Health() == 0.0f)
        return GetFollower<DogAIStateDead>();
    if (AIState* go = GetFollower<DogAIStateGoToAttackRange>(); go && go->IsValid())
        return go;
    return GetFollower<DogAIStateFollow>();
}

// ---- Dead ---------------------------------------------------------------------------------------------

void DogAIStateDead::OnEnter() {
    SetStopped(true);
    ServiceLocator::SendMessage(MessageID::Dog::Died, Controller(), engine::Ref<engine::Object>(Dog()));
}

AIState* DogAIStateDead::GetNextState() {
    if (IsValid())
        return this;
    return GetFollower<DogAIStateIdle>();
}

}  // namespace game
