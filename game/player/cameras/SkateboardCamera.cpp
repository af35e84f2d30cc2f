/*
 * Drives the camera through two nested helper objects: the outer one carries the smoothed heading
 * and the board's position, the inner one only the player's look offset. Each LateUpdate, Follow
 * lets Look turn the inner object and Head turn and move the outer one, then asks FreeDistance how
 * far back there is room and places the camera there. Awake has to create the helpers and
 * ConnectSkateboard has to set the target first; without either, OnEnable and Follow do nothing.
 */
#include "game/player/cameras/SkateboardCamera.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/Field.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/touch/TouchPad.h"
#include "game/core/services/CustomUnityExtensions.h"
#include "game/player/cameras/CameraPad.h"
#include "game/player/cameras/PivraInputSource.h"
#include "game/vehicles/skateboard/PlayerSkateboardController.h"
#include "game/vehicles/street/StreetVehicleModesHelper.h"

namespace game {

using CustomUnityExtensions::GetComponentSafe;
using engine::Mathf;
using engine::Quaternion;
using engine::Vector3;

namespace {
// Brings an angle into -180 to 180, so 350 becomes -10 and -190 becomes 170. Look needs this
// because Euler angles read back from a rotation may come as 350 instead of -10, which would clamp
// to maxXAngle and ease back the long way round.
float Normalized180(float angle) {
    angle = std::fmod(angle, 360.0f);
    if (angle > 180.0f)
        angle -= 360.0f;
    if (angle < -180.0f)
        angle += 360.0f;
    return angle;
}
// The vector with its vertical part scaled.
Vector3 ScaledY(const Vector3& v, float k) {
    return {v.x, v.y * k, v.z};
}
}  // namespace

void SkateboardCamera::Describe(engine::TypeBuilder<SkateboardCamera>& t) {
    using Self = SkateboardCamera;
    engine::Field(t, "minDistance", &Self::minDistance);
    engine::Field(t, "maxDistance", &Self::maxDistance);
    engine::Field(t, "changeDistanceSpeed", &Self::changeDistanceSpeed);
    engine::Field(t, "mask", &Self::mask);
    engine::Field(t, "castRadius", &Self::castRadius);
    engine::Field(t, "yOffset", &Self::yOffset);
    engine::Field(t, "maxAirYDirection", &Self::maxAirYDirection);
    engine::Field(t, "maxYSpeed", &Self::maxYSpeed);
    engine::Field(t, "maxSpeed", &Self::maxSpeed);
    engine::Field(t, "rotationSpeed", &Self::rotationSpeed);
    engine::Field(t, "inputSource", &Self::inputSource);
    engine::Field(t, "maxXAngle", &Self::maxXAngle);
    engine::Field(t, "minXAngle", &Self::minXAngle);
}

void SkateboardCamera::Awake() {
    // The check keeps a single pair of helpers should Awake run again. The outer helper stays a
    // root object, apart from both camera and board, so neither one's own motion carries it along.
    if (!targetHelper) {
        targetHelper = engine::GameObject::Create("_AdaptiveCameraHelper_");
        rotator = engine::GameObject::Create("_Rotator_");
        rotator->transform()->SetParent(targetHelper->transform(), false);
    }
}

// The helper is not a child of the camera and would outlive it. Destroying it takes the rotator
// along, as that is its child.
void SkateboardCamera::OnDestroy() {
    if (targetHelper)
        engine::Object::Destroy(targetHelper.get());
}

void SkateboardCamera::ConnectSkateboard(engine::GameObject* skateboard) {
    // The old board's references are dropped before the null test, so passing null disconnects the
    // camera and Follow then leaves it where it is.
    target = skateboard ? skateboard->transform() : nullptr;
    targetColliders.clear();
    skateboardController = nullptr;
    targetRigidbody = nullptr;
    if (!skateboard)
        return;
    targetRigidbody = GetComponentSafe<engine::Rigidbody>(skateboard);
    skateboardController = GetComponentSafe<PlayerSkateboardController>(skateboard);
    // These are the board's own colliders, which FreeDistance must ignore. The true argument
    // includes inactive ones, so colliders switched on later are covered too. Without the helper
    // the list stays empty and the board itself can count as a wall.
    if (StreetVehicleModesHelper* modes = GetComponentSafe<StreetVehicleModesHelper>(skateboard))
        if (engine::GameObject* own = modes->playerStateColliders.get())
            for (engine::Collider* c : own->GetComponentsInChildren<engine::Collider>(true))
                targetColliders.emplace_back(c);
}

// The offset runs along the rotator's own up, so the pivot tilts with the view instead of staying
// straight above the board.
Vector3 SkateboardCamera::Pivot() const {
    return rotator->transform()->TransformPoint(Vector3(0, yOffset, 0));
}

void SkateboardCamera::OnEnable() {
    if (!target || !targetHelper)
        return;
    // Starting from the camera's present rotation lets Head ease into the heading instead of
    // cutting to it. The helper must be placed before the distance is taken, since Pivot is
    // measured through it.
    targetHelper->transform()->SetPositionAndRotation(target->position(), transform()->rotation());
    rotator->transform()->SetLocalRotation(Quaternion::identity);
    currentDistance = Vector3::Distance(Pivot(), transform()->position());
}

void SkateboardCamera::Start() {
    pad = FindCameraPad();
    if (engine::TouchPad* p = pad.get()) {
        // The callbacks only record whether the pad is held; Look reads the flag on the next
        // frame. Without a pad the flag stays false and the view keeps centring.
        p->onTouchStarted.Add([this] { padTouched = true; }, this);
        p->onTouchEnded.Add([this] { padTouched = false; }, this);
    }
}

void SkateboardCamera::LateUpdate() {
    Follow(engine::Time::deltaTime());
}

void SkateboardCamera::Look(float dt) {
    engine::Transform* r = rotator->transform();
    Vector3 e = r->localEulerAngles();
    float pitch = Normalized180(e.x);
    float yaw = Normalized180(e.y);
    if (padTouched && inputSource) {
        // A positive pitch looks down, so the vertical input is subtracted to make upward input
        // look up. Only pitch is limited; yaw may go right round.
        pitch = Mathf::Clamp(pitch - inputSource->ViewY(), minXAngle, maxXAngle);
        yaw += inputSource->ViewX();
    } else {
        // This is the share of the offset removed in one frame: at 0.1 a yaw of 40 becomes 36. The
        // clamp stops a long frame from swinging past centre; with the default speed of 100 the
        // share reaches 1 at a frame time of 0.01 s.
        const float k = rotationSpeed * dt;
        pitch = Mathf::LerpUnclamped(pitch, 0.0f, Mathf::Clamp01(k));
        yaw = Mathf::LerpUnclamped(yaw, 0.0f, Mathf::Clamp01(k));
    }
    r->SetLocalRotation(Quaternion::Euler(pitch, yaw, 0.0f));
}

void SkateboardCamera::Head(float dt) {
    // The sign turns the heading round when the board rides backwards; without a controller the
    // board's forward is used as it is.
    const int direction = skateboardController ? skateboardController->Direction : 1;
    const Vector3 boardForward = target->forward() * static_cast<float>(direction);
    Vector3 forward;
    // Doubling the vertical part pulls the camera's up towards the world's, so a board leaning 45
    // degrees tilts the view by only about 27.
    Vector3 up = ScaledY(target->up(), 2.0f).normalized();
    // Tested before InAir, so a vert jump wins when both are set. The up vector is replaced as
    // well, because a straight-down view gets no definite roll from an up that is close to
    // vertical.
    if (skateboardController && skateboardController->IsVertJumping) {
        forward = Vector3::down;
        up = skateboardController->VertNormal;
    } else if (skateboardController && skateboardController->InAir) {
        const Vector3 v = targetRigidbody ? targetRigidbody->velocity() : Vector3::zero;
        Vector3 horizontal(v.x, 0.0f, v.z);
        // Near a purely vertical flight the level velocity gives no usable direction, so the
        // board's flattened heading stands in for it.
        if (horizontal.magnitude() < 0.05f)
            horizontal = ScaledY(boardForward, 0.5f);
        const Vector3 n = v.normalized();
        // Maps vertical speed to a slope. With the defaults, -10 gives -0.7, 0 gives 0 and 10
        // gives 0.7; Lerp clamps faster rises and falls to these ends.
        const float y =
            Mathf::Lerp(-maxAirYDirection, maxAirYDirection, (v.y + maxYSpeed) / maxYSpeed * 0.5f);
        // The faster the flight, the more the view follows its slope: half the blend at 10 with
        // the default maxSpeed of 20, all of it from 20 upwards.
        forward = Vector3::Lerp(horizontal, Vector3(n.x, y, n.z), v.magnitude() / maxSpeed).normalized();
    } else {
        // Halving the vertical part softens ramps: a board pitched 45 degrees pitches the view
        // about 27.
        forward = ScaledY(boardForward, 0.5f).normalized();
    }
    engine::Transform* h = targetHelper->transform();
    // A zero vector has no direction to look along, so the helper then keeps its last rotation.
    // The position below is copied unsmoothed, so the camera never lags behind the board.
    if (forward.sqrMagnitude() > 0.0f)
        h->SetRotation(
            Quaternion::Slerp(h->rotation(), Quaternion::LookRotation(forward, up), rotationSpeed * dt));
    h->SetPosition(target->position());
}

float SkateboardCamera::FreeDistance() {
    const Vector3 pivot = Pivot();
    const Vector3 back = -rotator->transform()->forward();
    // The cast moves the sphere's centre, so its length is cut by the radius: with the defaults 5
    // - 0.3 + 0.05 = 4.75. The buffer is reused each frame and holds at most MaxHits results.
    const int count = engine::Physics::SphereCastNonAlloc(pivot, castRadius, back, hits,
                                                          maxDistance - castRadius + BackWallOffset, mask,
                                                          engine::QueryTriggerInteraction::Ignore);
    // Hits come in no set order, so the loop seeks the smallest distance. -1 marks none found,
    // since a real hit may lie at 0.
    float nearest = -1.0f;
    for (int i = 0; i < count; ++i) {
        const engine::RaycastHit& hit = hits[static_cast<size_t>(i)];
        const bool own =
            std::any_of(targetColliders.begin(), targetColliders.end(),
                        [&](const engine::Ref<engine::Collider>& c) { return c.get() == hit.collider(); });
        if (own)
            continue;
        if (nearest < 0.0f || hit.distance() < nearest)
            nearest = hit.distance();
    }
    if (nearest < 0.0f)
        return maxDistance;
    // Adding the radius turns the centre's travel into the distance to the surface, and the offset
    // stops just short of it: a hit at 2 gives 2.25, one at 4.75 gives maxDistance again. A hit at
    // 0 gives minDistance.
    return std::max(nearest + castRadius - BackWallOffset, minDistance);
}

void SkateboardCamera::Follow(float dt) {
    if (!target || !targetHelper)
        return;
    Look(dt);
    Head(dt);
    const float d = FreeDistance();
    // Pulling in is immediate, so a wall never stays between camera and board while the distance
    // eases. Moving out is gradual, at the default speed 0.3 per 0.02 s frame.
    currentDistance =
        d < currentDistance ? d : Mathf::MoveTowards(currentDistance, d, changeDistanceSpeed * dt);
    const engine::Transform* r = rotator->transform();
    transform()->SetPositionAndRotation(r->TransformPoint(Vector3(0, yOffset, -currentDistance)),
                                        r->rotation());
}

}  // namespace game
