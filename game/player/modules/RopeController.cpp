/*
 * Shoots a rope at a hit point and then moves either the player to that point or the target to the
 * player. Run works out what was hit, chooses between the two and raises the matching animator
 * flag, which serves as the running state. FixedUpdate does the moving once the animator has
 * entered the matching state, while Control draws the rope, notices arrival or a second press and
 * turns the body. Stop sets up the turn back upright, so Control must go on being called after the
 * pull has ended.
 */
#include "game/player/modules/RopeController.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/data/Field.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/LineRenderer.h"
#include "game/core/health/DamageTypes.h"
#include "game/core/health/Health.h"
#include "game/core/health/WhoIs.h"
#include "game/core/health/WhoIsEntities.h"
#include "game/core/services/CustomUnityExtensions.h"
#include "game/core/services/Layers.h"
#include "game/core/services/ServiceLocator.h"
#include "game/player/modules/RopePullCurve.h"
#include "game/player/motor/CharacterRotator.h"
#include "game/player/motor/PlayerAnimatorHandler.h"
#include "game/player/ragdoll/RagdollHelper.h"
#include "game/player/weapons/VirtualTarget.h"
#include "game/traffic/driving/CarStopper.h"
#include "game/vehicles/hub/VehicleComponents.h"

namespace game {

using engine::Mathf;
using engine::Quaternion;
using engine::Vector3;

namespace {

// Vehicles nearer than this are pulled to the player (tanks pull the player to them).
constexpr float VehiclePullDistance = 30.0f;
// Longer distances read the pull curve at 40.
constexpr float MaxHumanCurveDistance = 40.0f;
// Without a pull curve a person is dragged this close.
constexpr float DefaultHumanStopDistance = 2.0f;
// Used for each target without a person to drag, cars included.
constexpr float StreetVehicleStopDistance = 5.0f;
// Measured from the head, not from the body's origin, to the point the rope hit.
constexpr float ReachDistance = 0.5f;
// Also sets how quickly a longer flight slows down, in FixedUpdate.
constexpr float CloseShotDistance = 7.0f;

}  // namespace

void RopeController::Describe(engine::TypeBuilder<RopeController>& t) {
    engine::Field(t, "pullHumanSpeed", &RopeController::pullHumanSpeed);
    engine::Field(t, "pullStreetVehicleSpeed", &RopeController::pullStreetVehicleSpeed);
    engine::Field(t, "pullCurve", &RopeController::pullCurve);
    engine::Field(t, "maxTargetDistance", &RopeController::maxTargetDistance);
    engine::Field(t, "ropeAudioSource", &RopeController::ropeAudioSource);
    engine::Field(t, "ropeClips", &RopeController::ropeClips);
    engine::Field(t, "ropeOuterPosition", &RopeController::ropeOuterPosition);
    engine::Field(t, "headPosition", &RopeController::headPosition);
    engine::Field(t, "bodyCenter", &RopeController::bodyCenter);
    engine::Field(t, "rotationSpeed", &RopeController::rotationSpeed);
}

void RopeController::Awake() {
    using CustomUnityExtensions::GetComponentSafe;
    engine::GameObject* o = gameObject();
    rigidbody = GetComponentSafe<engine::Rigidbody>(o);
    animatorHandler = GetComponentSafe<PlayerAnimatorHandler>(o);
    ragdollHelper = GetComponentSafe<RagdollHelper>(o);
    characterRotator = GetComponentSafe<CharacterRotator>(o);
    lineRenderer = CustomUnityExtensions::GetComponentInChildrenSafe<engine::LineRenderer>(o, true);
    health = GetComponentSafe<Health>(o);
    virtualTarget = ServiceLocator::Get<VirtualTarget>();
}

bool RopeController::Running() {
    // True from the moment a flag is raised, which can be before the animator has entered the
    // matching state.
    return animatorHandler && (animatorHandler->PullToRope() || animatorHandler->PullRope());
}

bool RopeController::TryFindTargetPosition(engine::RaycastHit& target) {
    if (!virtualTarget)
        return false;
    // The target is written even when the answer is false, so the caller must go by the return
    // value.
    target = virtualTarget->Hit();
    return virtualTarget->Hitting() && Vector3::Distance(virtualTarget->transform()->position(),
                                                         transform()->position()) < maxTargetDistance;
}

void RopeController::Run(const engine::RaycastHit& target) {
    // The hit must be stored first, because the plain Run reads everything from it.
    hit = target;
    Run();
}

void RopeController::SetLinePoint(int index, const Vector3& point) {
    if (!lineRenderer)
        return;
    // Both ends must exist before either is written: index 0 is the hand, index 1 the far end.
    if (lineRenderer->positionCount() < 2)
        lineRenderer->SetPositionCount(2);
    lineRenderer->SetPosition(index, point);
}

// Returns the rider to be dragged, or null when the vehicle itself is the load. In the null case
// pullingBoneTransform is already set; for a rider, Run sets it to the hips.
RagdollHelper* RopeController::StreetVehicleStart(engine::GameObject* vehicle) {
    auto* components = CustomUnityExtensions::GetComponentSafe<VehicleComponents>(vehicle);
    if (!components || !components->driver) {
        // No rider: the board or bike itself is flung spinning.
        pullingBoneTransform = vehicle->transform();
        if (auto* body = vehicle->GetComponent<engine::Rigidbody>())
            body->SetAngularVelocity(Vector3(static_cast<float>(engine::Random::Range(0, 3000)),
                                             static_cast<float>(engine::Random::Range(0, 3000)),
                                             static_cast<float>(engine::Random::Range(0, 3000))));
        return nullptr;
    }
    // The rider is looked up before the kick-off, which may empty the driver's seat.
    auto* rider = CustomUnityExtensions::GetComponentSafe<RagdollHelper>(components->driver.get());
    components->KickOffCurrentDriver(false, false);
    return rider;
}

// Throws the vehicle towards the player with one velocity and returns null, or returns a bike's
// rider, who is then dragged like any other person.
RagdollHelper* RopeController::VehicleStart(engine::GameObject* vehicle) {
    pullingBoneTransform = vehicle->transform();
    auto* components = vehicle->GetComponent<VehicleComponents>();
    const bool bike = components && components->type == VehicleType::Bike;
    if (components && components->driver) {
        // Kept in a local because the kick-off may clear the field, and a bike's rider is still
        // needed after it.
        engine::Transform* driver = components->driver.get();
        components->KickOffCurrentDriver(components->type == VehicleType::Car, false);
        if (bike)  // the rider is pulled, the bike is left alone
            return CustomUnityExtensions::GetComponentSafe<RagdollHelper>(driver);
    }
    // A vehicle with no car stopper (a riderless motorbike, say) is flung without being held.
    if (components)
        if (auto* stopper = vehicle->GetComponent<CarStopper>())
            stopper->Paralyze();
    if (auto* body = vehicle->GetComponent<engine::Rigidbody>()) {
        const Vector3 toPlayer = (transform()->position() - vehicle->transform()->position()).normalized();
        const Vector3 hand = ropeOuterPosition ? ropeOuterPosition->position() : transform()->position();
        // The nearer the vehicle, the more the throw goes upward: at 6 m or less k is 0.2, at 15 m
        // it is 0.5, and from 24 m it is 0.8, mostly towards the player.
        const float k = Mathf::Clamp(
            Vector3::Distance(vehicle->transform()->position(), hand) / VehiclePullDistance, 0.2f, 0.8f);
        body->SetVelocity(Vector3::Lerp(Vector3::up, toPlayer, k) * 13.0f);
        if (bike) {
            const float spin = static_cast<float>(engine::Random::Range(300, 1000));
            // A bike spins round the vertical axis only, either way with equal chance.
            body->SetAngularVelocity({0.0f, engine::Random::Range(0, 2) == 0 ? -spin : spin, 0.0f});
        } else {
            body->SetAngularVelocity(Vector3(static_cast<float>(engine::Random::Range(300, 900)),
                                             static_cast<float>(engine::Random::Range(300, 900)),
                                             static_cast<float>(engine::Random::Range(300, 900))));
        }
    }
    // While this timer runs FixedUpdate leaves the vehicle's velocity alone, and when it is done
    // Control ends the pull. The throw above is therefore the only push a vehicle gets.
    fakePullTimer.Run(0.7f);
    return nullptr;
}

void RopeController::Run() {
    const WhoIsEntities& kinds = WhoIs::Entities();
    const WhoIsMasks& masks = WhoIs::Masks();
    // Only the kinds in the rope's mask are resolved; anything else, such as a plain wall, comes
    // back empty and makes the player the one who moves.
    WhoIsResult result = WhoIs::Resolve(hit.collider(), masks.PullableByRope());
    float d = 0.0f;
    if (!result.IsEmpty())
        d = Vector3::Distance(transform()->position(), result.transform->position());
    // A person sitting in a vehicle makes the vehicle the target.
    if (result.Compare(kinds.RagdollableEnemy) && result.transform->parent()) {
        // The target changes only if the topmost object really resolves to a vehicle; otherwise
        // the person stays the target. The distance d stays the one measured to the person.
        WhoIsResult vehicle =
            WhoIs::ResolveGameObject(result.transform->root()->gameObject(), masks.AllVehicles());
        if (!vehicle.IsEmpty())
            result = vehicle;
    }
    const bool isVehicle = result.Compare(kinds.Vehicle);
    auto* components = isVehicle ? result.gameObject->GetComponent<VehicleComponents>() : nullptr;
    const bool tank = components && components->type == VehicleType::Tank;
    // A car 20 m away is pulled in, but at 35 m the player flies to it; a tank moves the player at
    // either distance. A person on foot is pulled from any distance.
    const bool pullPlayer = result.IsEmpty() || (isVehicle && tank && d <= VehiclePullDistance) ||
                            (isVehicle && d > VehiclePullDistance);

    Vector3 farEnd = hit.point();
    if (pullPlayer) {
        if (animatorHandler)
            animatorHandler->SetPullToRope(true);
    } else {
        RagdollHelper* person = nullptr;
        // Tested before the general vehicle case, so that a target in both groups is treated as a
        // street vehicle.
        if (result.Compare(masks.AllStreetVehicles())) {
            person = StreetVehicleStart(result.gameObject.get());
        } else if (isVehicle) {
            person = VehicleStart(result.gameObject.get());
        } else {
            person = CustomUnityExtensions::GetComponentSafe<RagdollHelper>(result.gameObject.get());
            // The body must be limp before its hips are dragged, or the animation would hold it in
            // place.
            if (person)
                person->SetRagdolled(true);
        }
        const Vector3 hand = ropeOuterPosition ? ropeOuterPosition->position() : transform()->position();
        if (person) {
            // Pulling the hips lets the rest of a limp body trail behind; the root serves when
            // there is no hip bone.
            pullingBoneTransform = person->HipsTransform() ? person->HipsTransform() : person->transform();
            // Measured from the hand at the start of the pull, so the stop distance is fixed once
            // and does not change as the person comes closer.
            const float reach =
                std::min(Vector3::Distance(pullingBoneTransform->position(), hand), MaxHumanCurveDistance);
            pullRopeStopDistance =
                pullCurve ? pullCurve->humanCurve.Evaluate(reach) : DefaultHumanStopDistance;
            pullRopeSpeed = pullHumanSpeed;
            if (auto* personHealth = person->GetComponent<Health>())
                personHealth->ApplyDamage(5.0f, DamageTypes::Punch, gameObject());
        } else {
            pullRopeStopDistance = StreetVehicleStopDistance;
            pullRopeSpeed = pullStreetVehicleSpeed;
        }
        if (animatorHandler)
            animatorHandler->SetPullRope(true);
        // A target without a ragdoll leaves this null. The rope is then drawn to the hit point,
        // and Control ends the pull as soon as its state runs.
        if (pullingBoneTransform) {
            pullingBoneRigidbody =
                CustomUnityExtensions::GetComponentSafe<engine::Rigidbody>(pullingBoneTransform.get());
            farEnd = pullingBoneTransform->position();
        }
    }

    SetLinePoint(1, farEnd);
    if (lineRenderer)
        lineRenderer->SetEnabled(true);
    engine::Transform* self = transform();
    // Earlier movement would otherwise add to the pull or slide the player about while reeling in.
    if (rigidbody)
        rigidbody->SetVelocity(Vector3::zero);
    const Vector3 point = hit.point();
    // A shot almost straight up or down, within a millimetre sideways, gives no heading, so the
    // body keeps the one it has. The height is levelled so that the body does not tilt here.
    if (Vector3(point.x - self->position().x, 0.0f, point.z - self->position().z).sqrMagnitude() > 1e-6f)
        self->LookAt(Vector3(point.x, self->position().y, point.z));
    if (animatorHandler)
        animatorHandler->SetRoll(false);
    if (characterRotator)
        characterRotator->Interrupt();

    if (pullPlayer) {
        // The flight sets positions directly, and falling would work against it; Stop turns
        // gravity on again.
        if (rigidbody)
            rigidbody->SetUseGravity(false);
        // Zero also marks the first step of the flight, which FixedUpdate uses to tell a close
        // shot from a long one.
        t = 0.0f;
        pullToRopeSpeed = 20.0f;
        // Saved after the LookAt, so the later return to upright faces the point that was hit.
        beforeRunRotation = self->rotation();
        // Control waits this tenth of a second before it starts turning the body.
        rotationDelayTimer.Run(0.1f);
        // The body lies along the rope, head first.
        const float pitch = Vector3::Angle(Vector3::up, point - self->position());
        // A shot straight up gives a pitch of 0 and keeps the body upright, a level one gives 90,
        // and a steep shot downward comes near 180.
        targetRotation = Quaternion::Euler(pitch, self->eulerAngles().y, 0.0f);
        rotationPoint = bodyCenter;
        fixingRotation = true;
        fixRotationAroundHead = false;
    }
    if (ropeAudioSource && !ropeClips.empty())
        ropeAudioSource->PlayOneShot(
            ropeClips[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(ropeClips.size())))]);
}

void RopeController::Stop() {
    // A second call changes nothing, so it cannot replace the target of a turn that is still under
    // way.
    if (!Running())
        return;
    // The turn is chosen while the flag can still be read; lowering the flags first would lose
    // which kind of pull this was.
    if (animatorHandler && animatorHandler->PullToRope()) {
        // At a climbable wall the body turns round its head to face the surface: a normal of (0,
        // 0, -1) gives a facing of (0, 0, 1). A surface with no level normal falls back to the
        // rotation from the start.
        if (fixRotationAroundHead) {
            const Vector3 n = hit.normal();
            const Vector3 facing(-n.x, 0.0f, -n.z);
            targetRotation =
                facing.sqrMagnitude() > 1e-6f ? Quaternion::LookRotation(facing) : beforeRunRotation;
            rotationPoint = headPosition;
        } else {
            targetRotation = beforeRunRotation;
            rotationPoint = bodyCenter;
        }
        fixingRotation = true;
    }
    if (animatorHandler) {
        animatorHandler->SetPullToRope(false);
        animatorHandler->SetPullRope(false);
    }
    if (lineRenderer)
        lineRenderer->SetEnabled(false);
    if (rigidbody)
        rigidbody->SetUseGravity(true);
    // Forgetting the load keeps the next Run from dragging the old one when its own target has
    // none.
    pullingBoneTransform = nullptr;
    pullingBoneRigidbody = nullptr;
    fakePullTimer.Stop();
}

void RopeController::TurnBody(float deltaTime) {
    engine::Transform* self = transform();
    // Rotation turns the body round its origin, so the pivot drifts; its old place is kept and the
    // body is shifted back by the drift afterwards.
    const Vector3 pivotBefore = rotationPoint ? rotationPoint->position() : self->position();
    self->SetRotation(Quaternion::RotateTowards(self->rotation(), targetRotation, rotationSpeed * deltaTime));
    if (rotationPoint)
        self->SetPosition(self->position() + (pivotBefore - rotationPoint->position()));
    // The last degree is taken at once, so the turn ends exactly on its target and the flag is
    // sure to clear.
    if (Quaternion::Angle(self->rotation(), targetRotation) < 1.0f) {
        self->SetRotation(targetRotation);
        fixingRotation = false;
    }
    KeepFeetAboveGround();
}

// The pull takes the head to the point the rope hit while the body has not yet turned along the rope, and
// after the pull the body turns back upright round its centre: on a shot at the ground or at a wall's foot
// either would put the feet under the surface the head is on. The surface under the feet is looked for
// from above the higher of head and feet, which the rope reached through open air.
void RopeController::KeepFeetAboveGround() {
    engine::Transform* self = transform();
    const Vector3 feet = self->position();
    const float headHeight = headPosition ? headPosition->position().y : feet.y;
    // The ray starts half a metre above the higher end and reaches half a metre below the feet.
    // With feet at 2 and head at 3.8 it starts at 4.3 and is 2.8 long, down to 1.5.
    const Vector3 from(feet.x, std::max(headHeight, feet.y) + 0.5f, feet.z);
    // The player's own layer is left out, since the ray passes through the body.
    const int mask = ~((1 << Layers::Player) | (1 << Layers::IgnoreRaycast));
    engine::RaycastHit ground;
    if (engine::Physics::Raycast(from, Vector3::down, ground, from.y - feet.y + 0.5f, mask,
                                 engine::QueryTriggerInteraction::Ignore) &&
        ground.point().y > feet.y) {
        // The body is only raised, never lowered: ground at or below the feet fails the test
        // above.
        self->SetPosition(Vector3(feet.x, ground.point().y, feet.z));
        // Falling speed left in place would drive the feet back under in the next step; sideways
        // speed is kept.
        if (rigidbody && rigidbody->velocity().y < 0.0f)
            rigidbody->SetVelocity(Vector3(rigidbody->velocity().x, 0.0f, rigidbody->velocity().z));
    }
}

RopeControlResult RopeController::Control(bool ropeDown, bool climbEnabled) {
    if (ragdollHelper && ragdollHelper->Ragdolled()) {
        if (Running() || fixingRotation) {
            Stop();
            // Stop may have just begun a turn back upright, so the flag is cleared after it. A
            // limp body must not be turned from here.
            fixingRotation = false;
        }
    } else if (fixingRotation && !rotationDelayTimer.InProgress()) {
        // Comes before the Running test below, because the turn back upright takes place after the
        // pull has ended.
        TurnBody(engine::Time::deltaTime());
    }
    if (!Running() || !animatorHandler)
        return {};
    // Cleared on each call, so letting go early turns the body back round its centre; only arrival
    // at a wall sets it again.
    fixRotationAroundHead = false;
    const Vector3 hand = ropeOuterPosition ? ropeOuterPosition->position() : transform()->position();
    const bool pullingToRope = animatorHandler->PullToRopeState().Running();
    const bool pullingRope = animatorHandler->PullRopeState().Running();
    // Presses are ignored until the animator has entered a pulling state, so the press that shot
    // the rope is not taken for letting go.
    if (ropeDown && (pullingToRope || pullingRope)) {
        Stop();  // a second press lets go
        return {};
    }
    if (pullingToRope) {
        const Vector3 head = headPosition ? headPosition->position() : transform()->position();
        if (Vector3::Distance(head, hit.point()) < ReachDistance) {
            const engine::Collider* collider = hit.collider();
            // A normal below 0.3 upward means a slope steeper than about 72 degrees: a vertical
            // wall has 0 and passes, a floor has 1 and does not.
            const bool wall = climbEnabled && collider &&
                              collider->gameObject()->layer() == Layers::Climbable && hit.normal().y < 0.3f;
            if (wall)
                fixRotationAroundHead = true;
            else
                animatorHandler->SetRoll(true);  // rolls out of the flight
            // The result tells the caller whether to start climbing, and on which surface. The
            // wall flag above must be set before Stop, which reads it to choose the turn.
            const RopeControlResult result{wall, hit};
            Stop();
            return result;
        }
        SetLinePoint(0, hand);
    } else if (pullingRope) {
        // Three things end the pull: the load no longer exists, the throw's time is over, or the
        // load is close enough to the hand.
        if (!pullingBoneTransform || fakePullTimer.Done() ||
            Vector3::Distance(pullingBoneTransform->position(), hand) < pullRopeStopDistance) {
            Stop();
        } else {
            SetLinePoint(1, pullingBoneTransform->position());
            SetLinePoint(0, hand);
        }
    } else {
        // The throw is still being animated, so only the hand's end follows; the far end stays
        // where Run put it.
        SetLinePoint(0, hand);
    }
    return {};
}

void RopeController::FixedUpdate() {
    if (!Running() || !animatorHandler)
        return;
    // A dead player lets go here, which also gives gravity back.
    if (health && health->Dead()) {
        Stop();
        return;
    }
    const float dt = engine::Time::fixedDeltaTime();
    if (animatorHandler->PullToRopeState().Running()) {
        engine::Transform* self = transform();
        const Vector3 head = headPosition ? headPosition->position() : self->position();
        distance = Vector3::Distance(head, hit.point());
        // A close shot keeps t at 0, so this branch is taken again in the following steps and the
        // speed stays at 8 for the whole flight.
        if (distance > 0.1f && distance < CloseShotDistance && t == 0.0f) {
            pullToRopeSpeed = 8.0f;  // shot from close by
        } else if (distance > 0.0f) {
            // A long shot starts near 50 and slows to 8 as t grows, faster the nearer the point:
            // by 0.2 per second at 35 m and by 1 per second at 7 m. With t above 0 the close-shot
            // branch is no longer taken, even within 7 m.
            t += CloseShotDistance / distance * dt;
            pullToRopeSpeed = Mathf::Lerp(50.0f, 8.0f, t);
            if (pullToRopeSpeed > 35.0f)
                particleDir = hit.point();
        }
        // Guards the division below.
        if (distance > 0.0f) {
            // The goal for the body's origin is offset by the head's place, so that the head and
            // not the feet arrives at the point.
            const Vector3 target = hit.point() - (head - self->position());
            // The share of the way that makes one step at this speed: at 50 m/s, 20 m away and
            // 0.02 s per step it is 0.05, which moves the body 1 m.
            self->SetPosition(Vector3::Lerp(self->position(), target, pullToRopeSpeed * dt / distance));
            KeepFeetAboveGround();
        }
    } else if (animatorHandler->PullRopeState().Running() && !fakePullTimer.InProgress() &&
               pullingBoneTransform && pullingBoneRigidbody) {
        const Vector3 hand = ropeOuterPosition ? ropeOuterPosition->position() : transform()->position();
        // The velocity is replaced in each step rather than added to, so the load comes in a
        // straight line at constant speed whatever its mass.
        pullingBoneRigidbody->SetVelocity((hand - pullingBoneTransform->position()).normalized() *
                                          pullRopeSpeed);
    }
}

}  // namespace game
