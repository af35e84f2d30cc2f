/*
 * Drives wall climbing from Control, which runs each physics step: it reads the rays, derives one
 * wall normal, turns the body to it, sets the velocity and decides whether the climb goes on. Run
 * and RunForced start a climb and Stop ends it, choosing the exit pose from what the rays see at
 * that moment. The climbing state itself is kept in the animator handler, and Running reads it
 * from there. Timers bridge short gaps in the ray hits, so that a corner or a bump doesn't end the
 * climb.
 */
#include "game/player/modules/ClimbController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/data/Field.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/services/CustomUnityExtensions.h"
#include "game/core/services/Layers.h"
#include "game/core/services/Tags.h"
#include "game/player/modules/ClimbRaycasts.h"
#include "game/player/modules/RopeController.h"
#include "game/player/motor/CharacterControl.h"
#include "game/player/motor/CharacterRotator.h"
#include "game/player/motor/PlayerAnimatorHandler.h"

namespace game {

using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;

namespace {

// How long a climb started from the rope survives without the top or bottom ray finding the wall.
constexpr float ForcedRunTime = 0.65f;
constexpr float RecentInputTime = 1.2f;
// How long the last real wall normal may stand in when the rays find nothing or only a floor or
// ceiling.
constexpr float CacheNormalTime = 0.5f;
constexpr float StandUpTime = 0.3f;
constexpr float StandUpUnderCeilingTime = 0.55f;
// Surfaces less steep than this, seen by the top or bottom ray at the end, are stood up on.
constexpr float StandUpAngle = 45.0f;

bool OnClimbableLayer(const engine::Collider* collider) {
    return collider && collider->gameObject()->layer() == Layers::Climbable;
}

// A zero normal counts as up.
float AngleFromUp(const Vector3& normal) {
    return normal == Vector3::zero ? 0.0f : Vector3::Angle(Vector3::up, normal);
}

}  // namespace

void ClimbController::Describe(engine::TypeBuilder<ClimbController>& t) {
    engine::Field(t, "moveSpeed", &ClimbController::moveSpeed);
    engine::Field(t, "forwardForce", &ClimbController::forwardForce);
    engine::Field(t, "rotationSpeed", &ClimbController::rotationSpeed);
    engine::Field(t, "bodyCenter", &ClimbController::bodyCenter);
    engine::Field(t, "frontRotationPoint", &ClimbController::frontRotationPoint);
    engine::Field(t, "backRotationPoint", &ClimbController::backRotationPoint);
    engine::Field(t, "standUpRotationPoint", &ClimbController::standUpRotationPoint);
    engine::Field(t, "colliderShrinkSpeed", &ClimbController::colliderShrinkSpeed);
    engine::Field(t, "colliderFlipGrowSpeed", &ClimbController::colliderFlipGrowSpeed);
    engine::Field(t, "colliderStandUpSpeed", &ClimbController::colliderStandUpSpeed);
    engine::Field(t, "colliderCommonGrowSpeed", &ClimbController::colliderCommonGrowSpeed);
}

void ClimbController::Awake() {
    using CustomUnityExtensions::GetComponentSafe;
    engine::GameObject* o = gameObject();
    animatorHandler = GetComponentSafe<PlayerAnimatorHandler>(o);
    characterControl = GetComponentSafe<CharacterControl>(o);
    characterRotator = GetComponentSafe<CharacterRotator>(o);
    rigidbody = GetComponentSafe<engine::Rigidbody>(o);
    raycasts = CustomUnityExtensions::GetComponentInChildrenSafe<ClimbRaycasts>(o, true);
    ropeController = o->GetComponent<RopeController>();
    // The resizer takes the capsule's present height as the one to grow back to.
    resizer = ClimbColliderResizer(o->GetComponent<engine::CapsuleCollider>());
}

bool ClimbController::Running() {
    return animatorHandler && animatorHandler->Climb();
}

bool ClimbController::HittingWall() {
    return raycasts &&
           (raycasts->topRaycast.HitClimbable(false) || raycasts->bottomRaycast.HitClimbable(false));
}

void ClimbController::Run() {
    if (notClimb)
        return;
    // A normal left from the previous climb could otherwise pick the wrong exit in Stop. Zero
    // counts as up there, so a climb whose rays never hit anything ends in a stand-up unless a ray
    // decides first.
    lastKnownFrontNormal = Vector3::zero;
    resizer.Shrink(colliderShrinkSpeed);
    if (animatorHandler)
        animatorHandler->SetClimb(true);
    if (rigidbody) {
        rigidbody->SetUseGravity(false);
        rigidbody->SetVelocity(Vector3::zero);
    }
    lastInput = Vector2::zero;
}

void ClimbController::RunForced(const engine::RaycastHit& hit) {
    (void)hit;
    if (notClimb)
        return;
    forcedRunTimer.Run(ForcedRunTime);
    Run();
}

void ClimbController::FastStop() {
    if (!Running())
        return;
    // Set only while climbing: Stop returns early otherwise, and the flag would stay set and turn
    // a later normal stop into a fast one.
    fastStop = true;
    Stop();
}

Quaternion ClimbController::UprightRotation() const {
    const engine::Transform* t = transform();
    float yaw = t->eulerAngles().y;
    // A body with its head down comes out facing the opposite way: a yaw of 30 becomes 210.
    if (t->up().y < 0.0f)
        yaw += 180.0f;
    return Quaternion::Euler(0.0f, yaw, 0.0f);
}

void ClimbController::Stop() {
    // Control calls Stop in every step spent in a "notClimb" zone, so repeated calls must do
    // nothing.
    if (!Running())
        return;
    standUpTimer.Stop();
    if (animatorHandler) {
        animatorHandler->SetClimb(false);
        animatorHandler->SetClimbMove(false);
        // Must come before fastStop is cleared below, which makes the fast exit apply to this stop
        // alone.
        animatorHandler->SetFastClimbExit(fastStop);
    }
    if (rigidbody)
        rigidbody->SetUseGravity(true);
    forcedRunTimer.Stop();
    fastStop = false;

    enum class Exit { StandUp, LostWall, Flip } exit;
    // Takes a hit on any collider, not just climbable ones, so the climb can end on an ordinary
    // floor or ledge.
    auto upFacing = [](ClimbRaycast& ray) {
        return ray.Hit(false) && Vector3::Angle(Vector3::up, ray.GetRaycastHit().normal()) < StandUpAngle;
    };
    // The first match wins. A surface tilted 30 degrees from up, seen now or remembered in
    // lastKnownFrontNormal, gives the stand-up. Otherwise a head ray that is free or on a
    // climbable collider means the wall was lost, and one blocked by something else leads to the
    // flip.
    if (raycasts && (upFacing(raycasts->topRaycast) || upFacing(raycasts->bottomRaycast)))
        exit = Exit::StandUp;
    else if (AngleFromUp(lastKnownFrontNormal) < StandUpAngle)
        exit = Exit::StandUp;
    else if (!raycasts || !raycasts->headRaycast.Hit(false) || raycasts->headRaycast.HitClimbable(false))
        exit = Exit::LostWall;
    else
        exit = Exit::Flip;

    // Each exit pairs a grow speed with a rotation and a blend value of 0, 1 or 2, which must stay
    // in step with each other.
    switch (exit) {
        case Exit::StandUp:
            resizer.Grow(colliderStandUpSpeed);
            if (animatorHandler)
                animatorHandler->SetClimbExitBlend(0.0f);
            if (characterRotator)
                characterRotator->StandUp(UprightRotation(), standUpRotationPoint.get());
            break;
        case Exit::LostWall:
            resizer.Grow(colliderCommonGrowSpeed);
            if (animatorHandler)
                animatorHandler->SetClimbExitBlend(1.0f);
            if (characterRotator)
                characterRotator->CommonRotate(UprightRotation(), bodyCenter.get());
            break;
        case Exit::Flip:
            resizer.Grow(colliderFlipGrowSpeed);
            if (animatorHandler)
                animatorHandler->SetClimbExitBlend(2.0f);
            if (characterRotator)
                characterRotator->Flip(bodyCenter.get());
            break;
    }
}

void ClimbController::UpdateFrontNormal() {
    if (!raycasts)
        return;
    const bool top = raycasts->topRaycast.Hit(false);
    const bool bottom = raycasts->bottomRaycast.Hit(false);
    const Vector3 topNormal = raycasts->topRaycast.GetRaycastHit().normal();
    const Vector3 bottomNormal = raycasts->bottomRaycast.GetRaycastHit().normal();
    // When both rays hit, the surface facing up more wins: with normals 85 and 20 degrees from up,
    // the 20 is kept, so a ledge seen by one ray is enough for a stand-up. When neither hits, the
    // previous value stays for Stop to use.
    if (top && bottom)
        lastKnownFrontNormal =
            Vector3::Angle(Vector3::up, topNormal) < Vector3::Angle(Vector3::up, bottomNormal) ? topNormal
                                                                                               : bottomNormal;
    else if (top)
        lastKnownFrontNormal = topNormal;
    else if (bottom)
        lastKnownFrontNormal = bottomNormal;
}

Vector3 ClimbController::JudgeNormal(const Vector3& normal) {
    const bool cacheValid = cacheNormalTimer.InProgress();
    // Facing straight along the vertical would leave the body's heading undefined, so a little of
    // the last wall normal is mixed in. With a horizontal cached normal the result lies about 2.9
    // degrees from up, still under the 10 degrees at which Control treats it as a floor.
    if (Vector3::Angle(Vector3::up, normal) < 2.0f)
        return cacheValid ? cachedNormal * 0.05f + Vector3::up : Vector3::zero;
    if (Vector3::Angle(Vector3::down, normal) < 2.0f)
        return cacheValid ? cachedNormal * 0.05f + Vector3::down : Vector3::zero;
    // Only a real wall renews the timer; floors and ceilings let it run out, after which they
    // yield zero.
    cachedNormal = normal;
    cacheNormalTimer.Run(CacheNormalTime);
    return normal;
}

Vector3 ClimbController::WallNormal() {
    if (!raycasts)
        return Vector3::zero;
    ClimbRaycast& head = raycasts->headRaycast;
    ClimbRaycast& top = raycasts->topRaycast;
    ClimbRaycast& bottom = raycasts->bottomRaycast;
    ClimbRaycast& edge = raycasts->topEdgeRaycast;
    const bool headHit = head.HitClimbable(false);
    const bool topHit = top.HitClimbable(false);
    const bool bottomHit = bottom.HitClimbable(false);
    const bool edgeHit = edge.HitClimbable(false);
    auto n = [](const ClimbRaycast& ray) { return ray.GetRaycastHit().normal(); };
    // The head ray comes first, as it shows the wall the body is moving into. After it, pairs of
    // rays are preferred to single ones where possible: averaging two normals at right angles
    // gives the direction halfway, which smooths the turn around a corner.
    if (headHit)
        return JudgeNormal(n(head));
    if (topHit && bottomHit)
        return JudgeNormal(Vector3::Lerp(n(top), n(bottom), 0.5f));
    if (topHit)
        return JudgeNormal(n(top));
    if (bottomHit && edgeHit)
        return JudgeNormal(Vector3::Lerp(n(edge), n(bottom), 0.5f));
    if (edgeHit)
        return JudgeNormal(n(edge));
    if (bottomHit)
        return JudgeNormal(n(bottom));
    return cacheNormalTimer.InProgress() ? cachedNormal : Vector3::zero;
}

void ClimbController::RotateOnWall(const Vector3& normal, bool towardEdge) {
    engine::Transform* t = transform();
    engine::Transform* pivot = towardEdge ? backRotationPoint.get() : frontRotationPoint.get();
    // Taken before the rotation, so that the position can be corrected afterwards to keep the
    // pivot fixed in the world; otherwise the body would swing about its own origin.
    const Vector3 pivotBefore = pivot ? pivot->position() : t->position();
    const Quaternion before = t->rotation();

    // Face the wall, then roll about the new forward axis so that the head points along the stick.
    Quaternion target = Quaternion::LookRotation(-normal);
    // lastInput outlives the stick's release, so the body keeps its roll while resting.
    // Vector2::Angle has no sign, so x supplies it: a stick fully right rolls by -90, fully left
    // by 90, straight down by 180.
    if (lastInput != Vector2::zero) {
        const float a = Vector2::Angle(Vector2(0.0f, 1.0f), lastInput);
        target = target * Quaternion::AngleAxis(lastInput.x > 0.0f ? -a : a, Vector3::forward);
    }
    t->SetRotation(Quaternion::RotateTowards(before, target, rotationSpeed * engine::Time::fixedDeltaTime()));
    if (pivot)
        t->SetPosition(t->position() + (pivotBefore - pivot->position()));
}

void ClimbController::Control(float horizontal, float vertical) {
    const float dt = engine::Time::fixedDeltaTime();
    // These two run before any return, so contacts stay current and the capsule goes on growing
    // after the climb has ended.
    wallTrigger.FixedUpdate();
    resizer.Update(dt);
    if (notClimb) {
        Stop();
        return;
    }
    if (!Running())
        return;
    if (standUpTimer.Done()) {
        standUpTimer.Stop();
        Stop();
        return;
    }
    // Recorded before the animator check below, so a stick pushed during the transition into
    // climbing already sets the direction.
    if (horizontal != 0.0f || vertical != 0.0f) {
        lastInput = Vector2(horizontal, vertical);
        recentInputTimer.Run(RecentInputTime);
    }
    // Nothing moves or turns the body until the animator has reached the climb states or is
    // entering them.
    if (animatorHandler && !animatorHandler->ClimbMachine().RunningNowOrNext())
        return;

    UpdateFrontNormal();
    const float magnitude = Vector2(horizontal, vertical).magnitude();
    if (animatorHandler)
        animatorHandler->SetClimbMove(magnitude > 0.1f);

    const Vector3 normal = WallNormal();
    const float angle = Vector3::Angle(Vector3::up, normal);
    const bool notAWall = normal == Vector3::zero || angle < 10.0f || angle > 170.0f;
    // Started once and not restarted, so the floor or ceiling must last for the whole time; a
    // single step with a proper wall cancels it. An angle of 175 waits 0.55, one of 5 waits 0.3.
    if (notAWall && !standUpTimer.Running())
        standUpTimer.Run(angle > 170.0f ? StandUpUnderCeilingTime : StandUpTime);
    else if (!notAWall && standUpTimer.Running())
        standUpTimer.Stop();

    // While the rope is still fixing the rotation, the turn, the velocity and the obstacle check
    // are left out, so the two don't work against each other.
    if (!(ropeController && ropeController->FixingRotation())) {
        if (raycasts && raycasts->headRaycast.Hit(false) && !raycasts->headRaycast.HitClimbable(false)) {
            Stop();
            return;
        }
        // With the timer running, the normal is a measured or remembered one rather than the zero
        // fallback, which could not be faced. A blocking obstacle has already returned above, so a
        // head hit here is climbable and selects the back pivot.
        if (cacheNormalTimer.InProgress())
            RotateOnWall(normal, raycasts && raycasts->headRaycast.Hit(false));
        if (rigidbody) {
            // Overwrites the velocity in every step, so speed follows the stick directly: half
            // stick at a moveSpeed of 1 gives 0.5, and a released stick stops the body.
            rigidbody->SetVelocity(transform()->up() * moveSpeed * magnitude);
            const bool resting =
                wallTrigger.IsTriggered() && !recentInputTimer.InProgress() && !forcedRunTimer.InProgress();
            // The push holds the body against the wall; it is dropped only when there is contact,
            // no recent input and no forced start in progress. The default forwardForce of 1000
            // gives a force of 100.
            if (!resting)
                rigidbody->AddForce(transform()->forward() * (forwardForce / 10.0f),
                                    engine::ForceMode::Force);
        }
    }

    // Any one of these keeps the climb alive: a recent forced start, a wall in front, or a wall
    // normal seen shortly before.
    if (forcedRunTimer.InProgress() || HittingWall() || cacheNormalTimer.GetProgress() < 0.7f)
        return;
    Stop();
}

void ClimbController::OnContact(engine::Collider* collider) {
    if (OnClimbableLayer(collider))
        wallTrigger.MarkTrigger(collider);
}

void ClimbController::OnCollisionEnter(const engine::Collision& collision) {
    OnContact(collision.collider());
}

void ClimbController::OnCollisionStay(const engine::Collision& collision) {
    OnContact(collision.collider());
}

void ClimbController::OnTriggerEnter(engine::Collider* other) {
    if (other && other->CompareTag(Tags::NotClimb))
        notClimb = true;
}

// Repeating the entry in each step sets the flag again after leaving one of two overlapping zones
// has cleared it.
void ClimbController::OnTriggerStay(engine::Collider* other) {
    OnTriggerEnter(other);
}

void ClimbController::OnTriggerExit(engine::Collider* other) {
    if (other && other->CompareTag(Tags::NotClimb))
        notClimb = false;
}

}  // namespace game
