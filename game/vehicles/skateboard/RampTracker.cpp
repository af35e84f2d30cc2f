/*
 * Turns wheel contacts into a jump decision and an airborne position limit. MarkHit keeps the ramp
 * of the last touched collider; ResolveJump lays a helper frame on that ramp's coping and judges
 * the body's velocity and height in it. GetVertAirPosition then reuses the frame as the last
 * ResolveJump left it, so it does not need the ramp to be still tracked.
 */
#include "game/vehicles/skateboard/RampTracker.h"

#include "engine/core/Transform.h"
#include "engine/data/Field.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/services/CustomUnityExtensions.h"
#include "game/vehicles/skateboard/VertRamp.h"

namespace game {

using engine::Mathf;
using engine::Vector3;

void RampTracker::Describe(engine::TypeBuilder<RampTracker>& t) {
    engine::Field(t, "minVertOffset", &RampTracker::minVertOffset);
    engine::Field(t, "maxVertOffset", &RampTracker::maxVertOffset);
    engine::Field(t, "maxSpeed", &RampTracker::maxSpeed);
    engine::Field(t, "minVertY", &RampTracker::minVertY);
}

void RampTracker::Awake() {
    body = CustomUnityExtensions::GetComponentSafe<engine::Rigidbody>(gameObject());
}

void RampTracker::Start() {
    if (!helper)
        helper = engine::GameObject::Create("_RampTrackerHelper_");
}

void RampTracker::OnDestroy() {
    if (helper)
        engine::Object::Destroy(helper.get());
}

void RampTracker::MarkHit(const engine::WheelHit& wheelHit) {
    hit = wheelHit;
    // The component lookup runs only when the collider changes; Clear also forgets the collider,
    // so touching the same ramp again finds it anew.
    if (hit.collider != lastCollider.get()) {
        lastCollider = hit.collider;
        ramp = hit.collider ? hit.collider->GetComponent<VertRamp>() : nullptr;
    }
}

void RampTracker::Clear() {
    ramp = nullptr;
    lastCollider = nullptr;
}

bool RampTracker::IsAboveRamp() const {
    return ramp && transform()->position().y > ramp->TranslateCopingPosition().y;
}

// Needs a tracked ramp, which ResolveJump checks first. A zero normal gives no direction to look
// along, hence the identity rotation.
void RampTracker::PlaceFrame() {
    if (!helper)
        helper = engine::GameObject::Create("_RampTrackerHelper_");
    const Vector3 n = ramp->TranslateVertNormal();
    helper->transform()->SetPositionAndRotation(
        ramp->TranslateCopingPosition(),
        n == Vector3::zero ? engine::Quaternion::identity : engine::Quaternion::LookRotation(n));
}

VertJumpData RampTracker::ResolveJump() {
    VertJumpData d;
    if (!ramp)
        return d;
    PlaceFrame();
    const engine::Transform* frame = helper->transform();
    const Vector3 velocity = body ? body->velocity() : Vector3::zero;
    // Here z points out of the wall: (3, 4, -5) is rolling into it at 5 m/s and gives the
    // direction (0.6, 0.8, 0), turned back to world space.
    const Vector3 lv = frame->InverseTransformDirection(velocity);
    // With maxSpeed 25, rolling in at 12.5 m/s puts the threshold halfway between the two heights.
    const float threshold =
        Mathf::Lerp(ramp->TranslateMinVertY(), ramp->TranslateVertY(minVertY), -lv.z / maxSpeed);
    d.isVertJump = threshold < transform()->position().y;
    d.vertNormal = ramp->TranslateVertNormal();
    // Normalising a zero vector gives zero, never NaN.
    d.jumpDirection = frame->TransformDirection(Vector3(lv.x, lv.y, 0)).normalized();
    d.isCorner = ramp->IsCorner();
    return d;
}

Vector3 RampTracker::GetVertAirPosition() const {
    if (!helper)
        return transform()->position();
    const engine::Transform* frame = helper->transform();
    Vector3 local = frame->InverseTransformPoint(transform()->position());
    // Only the distance from the wall is limited: with the defaults 0.1 becomes 0.2 and 0.7
    // becomes 0.5.
    local.z = Mathf::Clamp(local.z, minVertOffset, maxVertOffset);
    return frame->TransformPoint(local);
}

}  // namespace game
