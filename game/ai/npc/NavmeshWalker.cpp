/*
 * Turns commands into move vectors for the CharacterControl. A command stores its state, speed,
 * goal and commander and then sets the mode, and UpdateMovement carries it out on later frames. In
 * Navmesh mode the move is the agent's desired velocity; in Free mode it is a straight line to the
 * goal or away from the chaser. Arrival ends in Stop, which clears the commander, so
 * CompareCommand fails and the commanding module can tell that its order is over.
 */
#include "game/ai/npc/NavmeshWalker.h"

#include <optional>

#include "engine/core/Time.h"
#include "engine/data/Field.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "game/ai/npc/RandomPositionFinder.h"
#include "game/core/services/CustomUnityExtensions.h"
#include "game/core/services/ServiceLocator.h"
#include "game/core/services/Tags.h"
#include "game/player/motor/CharacterControl.h"

namespace game {

using engine::Vector3;

// Speeds are fractions of the fastest run: Run gives 10/13, about 0.77. Stand leaves the switch
// and yields 0.
float NavmeshWalker::SpeedMagnitude(NavmeshWalkerSpeed speed) {
    switch (speed) {
        case NavmeshWalkerSpeed::Walk:
            return 0.5f;
        case NavmeshWalkerSpeed::Run:
            return 10.0f / 13.0f;
        case NavmeshWalkerSpeed::RunFast:
            return 1.0f;
        case NavmeshWalkerSpeed::Stand:
            break;
    }
    return 0.0f;
}

void NavmeshWalker::Awake() {
    engine::GameObject* root = ComponentsRoot();
    agent = CustomUnityExtensions::GetComponentSafe<engine::NavMeshAgent>(root);
    characterControl = CustomUnityExtensions::GetComponentSafe<CharacterControl>(root);
    isPlayer = root && root->CompareTag(Tags::Player);
    if (agent)
        agent->SetUpdatePosition(false);
    // Seeds the velocity measurement, so that the first FixedUpdate does not see a leap from the
    // origin.
    lastPosition = RootPosition();
}

Vector3 NavmeshWalker::RootPosition() const {
    engine::GameObject* root = const_cast<NavmeshWalker*>(this)->ComponentsRoot();
    return root ? root->transform()->position() : transform()->position();
}

void NavmeshWalker::GoRandom(const engine::Component* newCommander, NavmeshWalkerSpeed newSpeed) {
    state = NavmeshWalkerState::RandomWalk;
    speed = newSpeed;
    targetTransform = nullptr;
    chaserTransform = nullptr;
    if (!randomPositionFinder)
        randomPositionFinder = ServiceLocator::Get<RandomPositionFinder>(false);
    // Without a point found the walker keeps its target (where it stands, before its first one): a failed
    // search does not send everybody to the world's origin.
    if (std::optional<Vector3> point = randomPositionFinder
                                           ? randomPositionFinder->TryGetRandomTargetPoint(ComponentsRoot())
                                           : std::nullopt)
        target = *point;
    else if (!hasTarget)
        target = RootPosition();
    hasTarget = true;
    commander = newCommander;
    // SetMode clears agentDestinationSolved, so it has to come before the destination is solved.
    SetMode(NavmeshWalkerMode::Navmesh);
    TrySolveAgentDestination();
}

void NavmeshWalker::FollowTransform(const engine::Component* newCommander, engine::GameObject* followed,
                                    NavmeshWalkerSpeed newSpeed, float timeOut) {
    (void)timeOut;
    speed = newSpeed;
    state = NavmeshWalkerState::FollowTarget;
    targetTransform = followed;
    chaserTransform = nullptr;
    target = followed ? followed->transform()->position() : Vector3::zero;
    commander = newCommander;
    SetMode(NavmeshWalkerMode::Navmesh);
    TrySolveAgentDestination();
}

// No destination is solved here: fleeing runs in Free mode, and UpdateMovement works out the
// direction from the chaser's position each time.
void NavmeshWalker::Flee(const engine::Component* newCommander, engine::GameObject* chaser, float timeOut) {
    (void)timeOut;
    targetTransform = nullptr;
    chaserTransform = chaser;
    state = NavmeshWalkerState::Flee;
    speed = NavmeshWalkerSpeed::RunFast;
    commander = newCommander;
    SetMode(NavmeshWalkerMode::Free);
}

// Returns at once when already staying, so repeated calls cost nothing. Otherwise it drops the
// command and sends one zero move, which halts the body without waiting for the next update.
void NavmeshWalker::Stop() {
    if (state == NavmeshWalkerState::Stay)
        return;
    state = NavmeshWalkerState::Stay;
    commander = nullptr;
    agentDestinationSolved = false;
    speed = NavmeshWalkerSpeed::Stand;
    targetTransform = nullptr;
    chaserTransform = nullptr;
    StopAgentIfOnMesh();
    SendMove(Vector3::zero);
}

// Unlike Stop this has no early return and also lifts the rotation block, so a body last seen
// seated in a vehicle can turn again.
void NavmeshWalker::ResetStates() {
    state = NavmeshWalkerState::Stay;
    commander = nullptr;
    agentDestinationSolved = false;
    blockRotationUpdate = false;
    speed = NavmeshWalkerSpeed::Stand;
    targetTransform = nullptr;
    chaserTransform = nullptr;
    StopAgentIfOnMesh();
}

// The null test matters: without it a null asker would match a walker that has no commander.
bool NavmeshWalker::CompareCommand(const engine::Component* askingCommander,
                                   NavmeshWalkerState askedState) const {
    return commander.get() != nullptr && commander.get() == askingCommander && state == askedState;
}

void NavmeshWalker::StopAgentIfOnMesh() {
    if (agent && agent->isOnNavMesh())
        agent->SetIsStopped(true);
}

// Hands the turning of the body to one side: the agent in Navmesh mode, the CharacterControl in
// Free mode. While rotation is blocked neither is switched on, and the player's rotation is left
// alone. Every call marks the destination unsolved, even if the mode stays the same.
void NavmeshWalker::SetMode(NavmeshWalkerMode value) {
    mode = value;
    agentDestinationSolved = false;
    if (mode == NavmeshWalkerMode::Free) {
        StopAgentIfOnMesh();
        if (!isPlayer) {
            if (agent)
                agent->updateRotation = false;
            if (!blockRotationUpdate && characterControl)
                characterControl->SetApplyRotationForAI(true);
        }
    } else if (!isPlayer && !blockRotationUpdate) {
        if (agent)
            agent->updateRotation = true;
        if (characterControl)
            characterControl->SetApplyRotationForAI(false);
    }
}

// Blocking switches both sources of rotation off; unblocking restores the one that belongs to the
// current mode, which may have changed in the meantime.
void NavmeshWalker::BlockRotationUpdate(bool block) {
    if (isPlayer)
        return;
    blockRotationUpdate = block;
    const bool navmesh = mode == NavmeshWalkerMode::Navmesh;
    if (agent)
        agent->updateRotation = !block && navmesh;
    if (characterControl)
        characterControl->SetApplyRotationForAI(!block && !navmesh);
}

// Off the mesh the flag stays false, so UpdateMovement tries again later.
void NavmeshWalker::TrySolveAgentDestination() {
    if (!agent || !agent->isOnNavMesh())
        return;
    agent->SetDestination(target);
    agentDestinationSolved = true;
}

bool NavmeshWalker::IsOnNavmesh() const {
    engine::NavMeshHit hit;
    return engine::NavMesh::SamplePosition(RootPosition(), hit, 1.0f, engine::NavMesh::AllAreas);
}

float NavmeshWalker::CalculateAgentSpeed() const {
    return SpeedMagnitude(speed);
}

bool NavmeshWalker::IsArrived(float minDistance) const {
    (void)minDistance;
    return false;
}

void NavmeshWalker::Update() {
    if (isPlayer) {
        UpdateMovement();
        return;
    }
    ++frames;
    // The zero test comes first because the remainder by zero is undefined.
    if (omezeni == 0 || frames % omezeni != 0)
        return;
    UpdateMovement();
    // The distance is taken after moving and sets the pace from the next frame on. With kooficient
    // 3, an NPC 50 units away moves every 10th frame; below 40 units it moves every frame.
    if (hrac)
        distance = Vector3::Distance(transform()->position(), hrac->transform()->position());
    // A coefficient of 0 (an editor value) thins by the base divisor rather than dividing by zero.
    omezeni = distance < 40.0f ? 1 : 30 / (kooficient != 0 ? kooficient : 1);
}

void NavmeshWalker::UpdateMovement() {
    if (!agent || !agent->enabled() || !agent->gameObject()->activeInHierarchy())
        return;
    const Vector3 root = RootPosition();
    if (agent->hasPath())
        agent->SetNextPosition(root);
    if (state == NavmeshWalkerState::Stay) {
        SendMove(Vector3::zero);
        return;
    }
    // The mode follows the ground under the body, so a walker pushed off the mesh heads straight
    // for its goal and returns to the agent once back on. Fleeing is left out because it must stay
    // in Free mode.
    if (state != NavmeshWalkerState::Flee) {
        const bool onMesh = IsOnNavmesh();
        if (onMesh && mode == NavmeshWalkerMode::Free)
            SetMode(NavmeshWalkerMode::Navmesh);
        else if (!onMesh && mode == NavmeshWalkerMode::Navmesh)
            SetMode(NavmeshWalkerMode::Free);
    }
    const float magnitude = SpeedMagnitude(speed);
    if (state == NavmeshWalkerState::FollowTarget && targetTransform) {
        const Vector3 followed = targetTransform->transform()->position();
        // Compared with the stored goal, not the last frame's position, so slow drift adds up
        // until it passes 0.2 and only then forces a new path.
        if (Vector3::Distance(followed, target) > 0.2f) {
            target = followed;
            agentDestinationSolved = false;
        }
    }
    if (mode == NavmeshWalkerMode::Free) {
        Vector3 direction = target - root;
        // A chaser that no longer exists gives a zero direction, so the NPC stands still.
        if (state == NavmeshWalkerState::Flee)
            direction = chaserTransform ? root - chaserTransform->transform()->position() : Vector3::zero;
        Vector3 move = direction.normalized() * magnitude;
        // Height is dropped after scaling, so a steep goal shortens the move: direction (3, 4, 0)
        // at full speed becomes (0.6, 0, 0).
        move.y = 0.0f;
        SendMove(move);
        return;
    }
    // Catches up after a mode change, a moved goal or a command given off the mesh.
    if ((state == NavmeshWalkerState::RandomWalk || state == NavmeshWalkerState::FollowTarget) &&
        !agentDestinationSolved)
        TrySolveAgentDestination();
    if (agent->isOnNavMesh() && agent->hasPath()) {
        // Stop leaves the agent stopped, so it has to be released before it steers again.
        agent->SetIsStopped(false);
        agent->speed = magnitude;
    }
    SendMove(agent->desiredVelocity());
    // While a path is still being computed the remaining distance says nothing about the new goal,
    // hence the pathPending test.
    if (agent->hasPath() && !agent->pathPending() && agent->remainingDistance() <= agent->stoppingDistance)
        Stop();
}

void NavmeshWalker::SendMove(const Vector3& move) {
    if (characterControl)
        characterControl->Move(move, false, false, false, Vector3::zero, -1.0f);
}

void NavmeshWalker::FixedUpdate() {
    const Vector3 position = RootPosition();
    const float step = engine::Time::fixedDeltaTime();
    if (step > 0.0f)
        lastVelocity = (position - lastPosition) / step;
    lastPosition = position;
}

void NavmeshWalker::Describe(engine::TypeBuilder<NavmeshWalker>& t) {
    engine::Field(t, "omezeni", &NavmeshWalker::omezeni);
    engine::Field(t, "kooficient", &NavmeshWalker::kooficient);
}

}  // namespace game
