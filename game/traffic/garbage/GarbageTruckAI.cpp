/*
 * Runs an AI garbage truck's visit to a dumpster through flags and timers that FixedUpdate checks
 * at each physics step. The current target is kept in the TargettingVehicleController and read
 * back through Target(): first the reserved AI point, then that point's finish. RotateToDumpster
 * and GoTarget steer to the finish, StartCollect stops the truck and asks for the lift, GoBack
 * reverses away and StopCollect returns it to lane driving. The flag collecting covers both
 * lifting and backing.
 */
#include "game/traffic/garbage/GarbageTruckAI.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "game/core/services/CustomUnityExtensions.h"
#include "game/core/services/ServiceLocator.h"
#include "game/core/services/Tags.h"
#include "game/traffic/car/AIVehicleModesHandler.h"
#include "game/traffic/car/CarController.h"
#include "game/traffic/car/VehicleModesHandler.h"
#include "game/traffic/driving/ManualVehicleController.h"
#include "game/traffic/driving/SkidBrake.h"
#include "game/traffic/driving/TargettingVehicleController.h"
#include "game/traffic/garbage/AIPointController.h"
#include "game/traffic/garbage/ContainerDetectorController.h"
#include "game/traffic/garbage/ContainerParameters.h"
#include "game/traffic/garbage/GarbageSettings.h"
#include "game/traffic/garbage/GarbageTruckManager.h"

namespace game {

using engine::Vector3;
using S = GarbageSettings;

namespace {

// Used for the forced brake and for the lifting timer alike, so the brake lasts as long as the
// wait before GoBack.
constexpr float LiftWaitTime = 15.7f;
// Smallest dot product of the two forward vectors; 0.9 allows about 26 degrees between the point's
// heading and the truck's.
constexpr float AlignedHeading = 0.9f;
// Degrees to either side of the nose, so the search covers a cone 60 degrees wide.
constexpr float AheadAngle = 30.0f;
// The longest a truck backs away from a dumpster it gave up or emptied.
constexpr float MaxBackingTime = 6.0f;
// Slower than this (m/s) a truck counts as standing for a lift.
constexpr float StandingSpeed = 0.3f;

}  // namespace

void GarbageTruckAI::Awake() {
    using CustomUnityExtensions::GetComponentInChildrenSafe;
    vehicleModesHandler = GetComponentInChildrenSafe<VehicleModesHandler>(gameObject(), true);
    aiVehicleModesHandler = GetComponentInChildrenSafe<AIVehicleModesHandler>(gameObject(), true);
    manualVehicleController = GetComponentInChildrenSafe<ManualVehicleController>(gameObject(), true);
    targettingVehicleController = GetComponentInChildrenSafe<TargettingVehicleController>(gameObject(), true);
    carCtrl = CustomUnityExtensions::GetComponentSafe<CarController>(gameObject());
    skidBrake = GetComponentInChildrenSafe<SkidBrake>(gameObject(), true);
    garbageTruckManager = CustomUnityExtensions::GetComponentSafe<GarbageTruckManager>(gameObject());
    containerDetector = GetComponentInChildrenSafe<ContainerDetectorController>(gameObject(), true);
    body = GetComponent<engine::Rigidbody>();
    // Read before FindTarget or FixedUpdate can run, because the approach lowers m_Topspeed and
    // ResetParameters needs the original value to put back.
    if (carCtrl)
        defaultTopSpeed = carCtrl->m_Topspeed;
    checkDumpsterTimer.Run(S::AiCheckDumpsterDelay);
}

void GarbageTruckAI::Start() {
    // Every dumpster's AI point in the scene (they are placed with the city, so they exist by now).
    for (engine::GameObject* o : ServiceLocator::GetGameObjects(Tags::Dumpster))
        if (o->name() == S::AiPointName)
            containers.emplace_back(o);
    // A point found here is reserved and targeted at once, but the braking and LiftDown wait for
    // the first check, 2 seconds after Awake.
    FindTarget();
}

engine::Transform* GarbageTruckAI::Target() const {
    if (!targettingVehicleController || !targettingVehicleController->TargetTransform())
        return nullptr;
    return targettingVehicleController->TargetTransform()->transform();
}

// Switches the AI mode along with the target. Clearing the target leaves Target mode for Common
// but does not touch Manual, so a truck that is reversing on manual input keeps doing so.
void GarbageTruckAI::SetTarget(engine::Transform* target) {
    if (targettingVehicleController) {
        if (target)
            targettingVehicleController->SetTarget(target->gameObject());
        else
            targettingVehicleController->ClearTarget();
    }
    if (!aiVehicleModesHandler)
        return;
    if (!target) {
        if (aiVehicleModesHandler->mode == AIVehicleMode::Target)
            aiVehicleModesHandler->SetMode(AIVehicleMode::Common);
    } else if (aiVehicleModesHandler->mode != AIVehicleMode::Target) {
        aiVehicleModesHandler->SetMode(AIVehicleMode::Target);
    }
}

void GarbageTruckAI::ForceBrake(float seconds) {
    if (skidBrake)
        skidBrake->ForceBrake(seconds);
}

// Ignores height, so a target 3 to the side, 4 ahead and 2 up is 5 away. Raised or sunken markers
// do not distort the approach distances.
float GarbageTruckAI::HorizontalDistance(const engine::Transform* target) const {
    const Vector3 a = target->position();
    const Vector3 b = transform()->position();
    return Vector3(a.x - b.x, 0, a.z - b.z).magnitude();
}

// Unsigned, from 0 to 180 degrees, and height counts. GoTarget works out its own signed angle
// because it needs the side as well.
float GarbageTruckAI::AngleTo(const engine::Transform* target) const {
    return Vector3::Angle(transform()->forward(), target->position() - transform()->position());
}

// Tells the second stage of the approach (the finish) from the first (the AI point), by comparing
// the transforms themselves.
bool GarbageTruckAI::TargetIsFinish() const {
    return actualAIPoint && actualAIPoint->finish && Target() == actualAIPoint->finish.get();
}

// Frees the reservation but keeps the handle, so a caller that is done with the point clears
// actualAIPoint itself.
void GarbageTruckAI::ReleasePoint() {
    if (actualAIPoint)
        actualAIPoint->SetIsFull(false);
}

// Does nothing but look if no point qualifies. Among several that do, the last in the list is
// kept, not the nearest.
void GarbageTruckAI::FindTarget() {
    const Vector3 at = transform()->position();
    AIPointController* chosen = nullptr;
    for (const auto& point : containers) {
        if (!point || !point->activeInHierarchy() ||
            Vector3::Distance(point->transform()->position(), at) > S::AiCheckDistance)
            continue;
        // Only a point ahead on the truck's way, facing the way it drives: a truck on a crossing street
        // would cut over the sidewalk to reach it.
        const Vector3 to = point->transform()->position() - at;
        if (Vector3::Dot(point->transform()->forward(), transform()->forward()) < AlignedHeading ||
            Vector3::Angle(transform()->forward(), Vector3(to.x, 0, to.z)) > AheadAngle)
            continue;
        auto* container = point->GetComponentInParent<ContainerParameters>(true);
        auto* controller = point->GetComponent<AIPointController>();
        // The two IsFull calls differ: the controller's is the reservation that FindTarget sets
        // and ReleasePoint clears, the container's says whether there is garbage to collect.
        if (!container || !controller || controller->IsFull() || !container->IsFull() ||
            container->PhysicActivated())
            continue;
        chosen = controller;
    }
    if (!chosen)
        return;
    chosen->SetIsFull(true);
    actualAIPoint = chosen;
    hasPoint = true;
    SetTarget(chosen->transform());
    // The 90 seconds count from the reservation, so they cover the whole drive to the dumpster.
    actionDumpsterTimer.Run(S::AiActionCollectDelay);
}

void GarbageTruckAI::FixedUpdate() {
    if (!vehicleModesHandler)
        return;
    if (vehicleModesHandler->mode == VehicleMode::Player) {
        // The player took the wheel: the dumpster this truck was going for is free for everybody again.
        ReleasePoint();
        actualAIPoint = nullptr;
        hasPoint = false;
        ResetParameters();
        return;
    }
    if (vehicleModesHandler->mode != VehicleMode::AI)
        return;
    // Comes first so that a lift asked for in an earlier step starts as soon as the truck has
    // stopped, whatever the checks below decide.
    LiftWhenStanding();
    // Backed away long enough without leaving a dumpster's trigger (given up far from it): drive on.
    if (backingTimer.Done()) {
        backingTimer.Stop();
        StopCollect();
    }
    // The dumpster went (blown up, taken away): forget it and look again.
    if (hasPoint && (!actualAIPoint || !actualAIPoint->gameObject()->activeInHierarchy())) {
        ReleasePoint();
        ClearManualNavigate();
        ResetParameters();
        CheckOtherDumpster();
    }
    if (checkDumpsterTimer.Done()) {
        checkDumpsterTimer.Run(S::AiCheckDumpsterDelay);
        // Start may already have set a target; then the search is skipped and the check goes
        // straight to braking and LiftDown.
        if (!Target())
            FindTarget();
        if (!Target()) {
            checkDumpsterTimer.Run(S::AiCheckDumpsterDelay);
            return;
        }
        ForceBrake(1.0f);
        if (garbageTruckManager)
            garbageTruckManager->LiftDown();
        // No more searching while a target is held. CheckOtherDumpster starts the timer again once
        // the visit is over.
        checkDumpsterTimer.Stop();
    }
    // The time limit spares a truck that is already lifting, since collecting is set by then.
    if (actionDumpsterTimer.Done() && !collecting && Target())
        GoBack();
    engine::Transform* target = Target();
    // A truck that is backing away has no target and leaves here, so the reverse input from GoBack
    // is not overwritten by the steering below.
    if (!target)
        return;
    if (reversingTimer.Done())
        reversingTimer.Stop();
    // The lift's time is up. GoBack also stops this timer and drops a lift that is still pending
    // because the truck never came to rest.
    if (liftingDumpsterTimer.Done()) {
        GoBack();
        return;
    }
    const float d = HorizontalDistance(target);
    if (actualAIPoint && TargetIsFinish() && canMove) {
        const Vector3 at = transform()->position();
        const float toFinish = Vector3::Distance(at, actualAIPoint->finish->position());
        // The truck is on the wrong side when a marker is at least as near as the finish: 3 to
        // virtualBack against 5 to the finish sets retreat. The left and right markers count only
        // within 7 of the finish.
        bool retreat = actualAIPoint->virtualBack &&
                       Vector3::Distance(at, actualAIPoint->virtualBack->position()) <= toFinish;
        if (d <= S::AiDistanceForReversing)
            for (const auto& side : {actualAIPoint->virtualLeft, actualAIPoint->virtualRight})
                retreat = retreat || (side && Vector3::Distance(at, side->position()) <= toFinish);
        if (retreat && target->gameObject()->name() != S::AiPointName) {
            // Behind or beside the dumpster: out to its AI point and in again.
            SetTarget(actualAIPoint->transform());
        } else {
            // Lines up only while the finish lies in the half in front of the truck.
            if (AngleTo(target) <= S::AngleToleranceToVirtualMove)
                RotateToDumpster();
            if (d <= S::DistanceBetweenAiAndDumpster && containerDetector &&
                containerDetector->ActualContainer() && !collecting)
                StartCollect();
        }
    }
    target = Target();
    if (target && d <= S::DistanceBetweenAiAndAiPoint && target->gameObject()->name() == S::AiPointName &&
        target->parent() && target->parent()->GetComponent<ContainerParameters>() && actualAIPoint &&
        actualAIPoint->finish && !collecting) {
        SetTarget(actualAIPoint->finish.get());
        // The approach is slowed until ResetParameters puts back the speed read in Awake.
        if (carCtrl)
            carCtrl->m_Topspeed = S::AiMaxSpeedToDumpster;
        ForceBrake(1.0f);
    }
}

void GarbageTruckAI::RotateToDumpster() {
    GoTarget();
    engine::Transform* target = Target();
    if (!target)
        return;
    const float dt = engine::Time::fixedDeltaTime();
    Vector3 local = target->InverseTransformPoint(transform()->position());
    local.x =
        engine::Mathf::MoveTowards(local.x, S::DumpsterCorrectPosition, S::AiMaxMovementSpeedToDumpster * dt);
    const Vector3 position = target->TransformPoint(local);
    Vector3 look = target->position() - position;
    look.y = 0.0f;
    engine::Quaternion rotation = transform()->rotation();
    // With the truck right on the target there is no direction to look in, so the rotation stays
    // as it is.
    if (look.sqrMagnitude() > 1e-6f)
        rotation = engine::Quaternion::RotateTowards(rotation, engine::Quaternion::LookRotation(look),
                                                     S::AiMaxRotateSpeedToDumpster * dt);
    transform()->SetPositionAndRotation(position, rotation);
}

void GarbageTruckAI::GoTarget() {
    if (!actualAIPoint || !TargetIsFinish() || collecting || !manualVehicleController)
        return;
    engine::Transform* target = Target();
    const Vector3 toTarget = target->position() - transform()->position();
    const float a = Vector3::SignedAngle(toTarget, transform()->forward(), Vector3::up);
    // Without a usable steering limit 1 is taken, which avoids a division by zero.
    const float maxSteer =
        carCtrl && carCtrl->m_MaximumSteerAngle > 0.0f ? carCtrl->m_MaximumSteerAngle : 1.0f;
    // The angle runs from the target to the nose, so the input takes the opposite sign: a = -20
    // with a limit of 40 gives steer = -0.5 and, driving ahead, an input of 0.5.
    const float steer = engine::Mathf::Clamp(a, -maxSteer, maxSteer) / maxSteer;
    const float d = HorizontalDistance(target);
    SetManualController();
    ManualVehicleController& manual = *manualVehicleController;
    // A reverse once begun runs its 5 seconds, even if the angle comes right or the distance grows
    // meanwhile.
    if (reversingTimer.InProgress()) {
        manual.VerticalInput = -1.0f;
        manual.HorizontalInput = -steer;
    } else if (d <= S::AiDistanceForReversing) {
        // Within 7 of the finish there is no room to steer in: at 10 degrees off the truck backs
        // up for another try, at 5 degrees it drives straight ahead.
        if (std::fabs(a) > S::AiDumpsterAngleTolerance) {
            manual.VerticalInput = -1.0f;
            manual.HorizontalInput = -steer;
            reversingTimer.Run(S::AiReversingDelay);
        } else {
            manual.VerticalInput = 1.0f;
            manual.HorizontalInput = 0.0f;
        }
    } else {
        manual.VerticalInput = 1.0f;
        manual.HorizontalInput = std::fabs(a) > S::AiDumpsterAngleTolerance ? -steer : 0.0f;
    }
}

void GarbageTruckAI::StartCollect() {
    ForceBrake(LiftWaitTime);
    engine::Transform* target = Target();
    // The dumpster is remembered now because the lift may start some steps later, when the truck
    // stands.
    liftContainer = target ? target->GetComponentInParent<ContainerParameters>(true) : nullptr;
    liftPending = true;
    liftingDumpsterTimer.Run(LiftWaitTime);
    StayAINavigate();
    collecting = true;
    // Together with collecting this keeps FixedUpdate from steering the truck or starting a second
    // lift while the forks work.
    canMove = false;
    LiftWhenStanding();
}

// Braking from its approach a truck still rolls a metre or two: a dumpster already on the forks would ride
// along and be set down that much further along the sidewalk, a little further at every visit.
void GarbageTruckAI::LiftWhenStanding() {
    // A truck without a rigidbody counts as standing, so its lift starts at once.
    if (!liftPending || (body && body->velocity().magnitude() > StandingSpeed))
        return;
    // Cleared before Collect, so one StartCollect leads to one lift.
    liftPending = false;
    if (!garbageTruckManager)
        return;
    if (liftContainer)
        garbageTruckManager->SetActualContainer(liftContainer.get());
    garbageTruckManager->Collect();
}

// Used after a lift and when the time limit runs out. ResetParameters clears collecting, so it
// must run before the flag is set again; without the flag StopCollect would return early and leave
// the truck in reverse.
void GarbageTruckAI::GoBack() {
    ResetParameters();
    ReleasePoint();
    SetTarget(nullptr);
    collecting = true;
    canMove = true;
    Reversing();
    backingTimer.Run(MaxBackingTime);
}

// Leaves the reservation alone, which is why GoBack and the player's takeover call ReleasePoint as
// well.
void GarbageTruckAI::ResetParameters() {
    if (carCtrl)
        carCtrl->m_Topspeed = defaultTopSpeed;
    collecting = false;
    liftPending = false;
    liftingDumpsterTimer.Stop();
    actionDumpsterTimer.Stop();
    SetTarget(nullptr);
}

void GarbageTruckAI::StopCollect() {
    backingTimer.Stop();
    // The dumpster's trigger calls this for any AI truck that leaves it. One that has not begun to
    // collect keeps its target and its approach.
    if (!collecting)
        return;
    // Must come before ResetParameters: this turns Manual into Target mode, and clearing the
    // target then turns Target into Common. In the other order the truck would be left in Target
    // mode with no target.
    ClearManualNavigate();
    ResetParameters();
    if (garbageTruckManager)
        garbageTruckManager->LiftUp();
    CheckOtherDumpster();
}

void GarbageTruckAI::CheckOtherDumpster() {
    actualAIPoint = nullptr;
    hasPoint = false;
    checkDumpsterTimer.Run(S::AiCheckDumpsterDelay);
}

// Tests only the angle, despite the name. More than 5 degrees off, the truck gets the reverse
// input, which GoTarget replaces as soon as it steers again.
void GarbageTruckAI::CheckDistanceAndRotation() {
    engine::Transform* target = Target();
    if (target && AngleTo(target) > S::DumpsterAngleTolerance)
        Reversing();
}

void GarbageTruckAI::SetManualController() {
    if (aiVehicleModesHandler && aiVehicleModesHandler->mode != AIVehicleMode::Manual)
        aiVehicleModesHandler->SetMode(AIVehicleMode::Manual);
}

void GarbageTruckAI::Manual(float vertical, float horizontal) {
    SetManualController();
    if (manualVehicleController) {
        manualVehicleController->VerticalInput = vertical;
        manualVehicleController->HorizontalInput = horizontal;
    }
}

void GarbageTruckAI::Reversing() {
    Manual(-1.0f, 0.0f);
}

void GarbageTruckAI::StayAINavigate() {
    Manual(0.0f, 0.0f);
}

void GarbageTruckAI::ClearManualNavigate() {
    if (manualVehicleController) {
        manualVehicleController->VerticalInput = 0.0f;
        manualVehicleController->HorizontalInput = 0.0f;
    }
    if (aiVehicleModesHandler && aiVehicleModesHandler->mode == AIVehicleMode::Manual)
        aiVehicleModesHandler->SetMode(AIVehicleMode::Target);
}

void GarbageTruckAI::OnDisable() {
    // A truck taken out of the world (despawned, blown up, pooled) keeps no dumpster reserved.
    ReleasePoint();
}

void GarbageTruckAI::OnDestroy() {
    ReleasePoint();
}

}  // namespace game
