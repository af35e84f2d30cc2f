#include "engine/physics/WheelCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/data/Field.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/internal/World.h"

namespace engine {
namespace {

constexpr float kTwoPi = 6.28318531f;
// Below this rolling speed (m/s) sideways slip is measured against it, so that slow wheels do not divide
// by nothing.
constexpr float kSlipSpeedFloor = 1.0f;

float Sign(float v) {
    return v > 0.0f ? 1.0f : (v < 0.0f ? -1.0f : 0.0f);
}

}  // namespace

float WheelFrictionCurve::Evaluate(float slip) const {
    float s = std::fabs(slip);
    float value;
    if (s <= 0.0f) {
        value = 0.0f;
    } else if (s < extremumSlip) {
        float t = s / extremumSlip;
        value = extremumValue * t * (2.0f - t);  // flat at the extremum
    } else if (s < asymptoteSlip) {
        float u = (s - extremumSlip) / (asymptoteSlip - extremumSlip);
        value = extremumValue + (asymptoteValue - extremumValue) * u * u * (3.0f - 2.0f * u);
    } else {
        value = asymptoteSlip > extremumSlip ? asymptoteValue : extremumValue;
    }
    return value * stiffness;
}

void WheelFrictionCurve::Describe(TypeBuilder<WheelFrictionCurve>& t) {
    Field(t, "extremumSlip", &WheelFrictionCurve::extremumSlip);
    Field(t, "extremumValue", &WheelFrictionCurve::extremumValue);
    Field(t, "asymptoteSlip", &WheelFrictionCurve::asymptoteSlip);
    Field(t, "asymptoteValue", &WheelFrictionCurve::asymptoteValue);
    Field(t, "stiffness", &WheelFrictionCurve::stiffness);
}

WheelCollider::WheelCollider() {
    suspensionSpring_.spring = 35000.0f;
    suspensionSpring_.damper = 4500.0f;
    suspensionSpring_.targetPosition = 0.5f;
    sidewaysFriction_.extremumSlip = 0.2f;
    sidewaysFriction_.asymptoteSlip = 0.5f;
    sidewaysFriction_.asymptoteValue = 0.75f;
}

WheelCollider::WheelCollider(const WheelCollider& other)
    : Component(other),
      center_(other.center_),
      radius_(other.radius_),
      suspensionDistance_(other.suspensionDistance_),
      suspensionSpring_(other.suspensionSpring_),
      forwardFriction_(other.forwardFriction_),
      sidewaysFriction_(other.sidewaysFriction_),
      mass_(other.mass_),
      wheelDampingRate_(other.wheelDampingRate_),
      motorTorque_(other.motorTorque_),
      brakeTorque_(other.brakeTorque_),
      steerAngle_(other.steerAngle_) {}

WheelCollider::~WheelCollider() {
    if (world_)
        world_->RemoveWheel(*this);
}

void WheelCollider::OnEnable() {
    physics_internal::WorldOf(*this).AddWheel(*this);
}

void WheelCollider::OnDisable() {
    if (world_)
        world_->RemoveWheel(*this);
    Lift();
    angularVelocity_ = 0.0f;
    rpm_ = 0.0f;
}

Rigidbody* WheelCollider::attachedRigidbody() const {
    // The walk up is done again only when some object of the scene got another parent or gained or lost a
    // component.
    const Scene* scene = gameObject() ? gameObject()->scene() : nullptr;
    if (scene && bodyKnown_ && bodyComponentEpoch_ == scene->componentEpoch() &&
        bodyHierarchyEpoch_ == scene->hierarchyEpoch())
        return body_.get();
    Rigidbody* found = nullptr;
    for (const Transform* t = transform(); t && !found; t = t->parent())
        found = t->gameObject()->GetComponent<Rigidbody>();
    body_ = found;
    bodyKnown_ = scene != nullptr;
    if (scene) {
        bodyComponentEpoch_ = scene->componentEpoch();
        bodyHierarchyEpoch_ = scene->hierarchyEpoch();
    }
    return found;
}

bool WheelCollider::GetGroundHit(WheelHit& hit) const {
    if (!grounded_) {
        hit = WheelHit{};
        return false;
    }
    hit = hit_;
    hit.collider = hitCollider_.get();
    return true;
}

void WheelCollider::GetWorldPose(Vector3& position, Quaternion& rotation) const {
    const Transform* t = transform();
    float extension = extension_ >= 0.0f ? extension_ : std::max(0.0f, suspensionDistance_);
    position = t->TransformPoint(center_) - t->up() * extension;
    rotation = t->rotation() * Quaternion::Euler(spinAngle_, steerAngle_, 0.0f);
}

void WheelCollider::Lift() {
    grounded_ = false;
    hit_ = WheelHit{};
    hitCollider_.Reset();
    extension_ = std::max(0.0f, suspensionDistance_);
}

void WheelCollider::SimulateInAir(float deltaTime) {
    float inertia = 0.5f * std::max(mass_, 0.01f) * radius_ * radius_;
    if (inertia <= 0.0f)
        inertia = 0.01f;
    angularVelocity_ += motorTorque_ / inertia * deltaTime;
    float slowing = (std::fabs(brakeTorque_) + wheelDampingRate_) / inertia * deltaTime;
    angularVelocity_ =
        std::fabs(angularVelocity_) <= slowing ? 0.0f : angularVelocity_ - Sign(angularVelocity_) * slowing;
    rpm_ = angularVelocity_ * 60.0f / kTwoPi;
    spinAngle_ = std::fmod(spinAngle_ + angularVelocity_ * deltaTime * Mathf::Rad2Deg, 360.0f);
}

void WheelCollider::Simulate(physics_internal::World& world, Rigidbody* body, int sharing, int braking,
                             float deltaTime) {
    if (!body || radius_ <= 0.0f) {
        Lift();
        SimulateInAir(deltaTime);
        return;
    }
    sprungMass_ = body->mass() / static_cast<float>(std::max(sharing, 1));
    // A resting car that nobody drives stays asleep with the contact it had.
    if (grounded_ && motorTorque_ == 0.0f && body->IsSleeping())
        return;
    // A driving wheel wakes its body whatever its contact: a car put to rest before its springs carried it
    // would otherwise push with no load and never move again.
    if (motorTorque_ != 0.0f && body->IsSleeping())
        body->WakeUp();

    const Transform* t = transform();
    Vector3 up = t->up();
    Vector3 top = t->TransformPoint(center_);
    float travel = std::max(0.0f, suspensionDistance_);
    float reach = travel + radius_;
    uint32_t mask = world.settings().CollidingWith(1u << gameObject()->layer());
    physics_internal::QueryHit ray;
    if (!world.WheelRay(top, -up, reach, world.BodyOf(*body), mask, ray)) {
        Lift();
        SimulateInAir(deltaTime);
        return;
    }

    Rigidbody* ground = ray.rec->body ? ray.rec->body->rb : nullptr;
    Vector3 point = ray.point;
    Vector3 normal = ray.normal;
    Vector3 velocity = body->GetPointVelocity(point);
    if (ground)
        velocity -= ground->GetPointVelocity(point);

    // Suspension: the weight share at the target, the spring about it and the damper; it only pushes.
    float compression = reach - ray.distance;
    float target = Mathf::Clamp01(suspensionSpring_.targetPosition) * travel;
    float weight = sprungMass_ * std::max(0.0f, Vector3::Dot(-world.settings().gravity, up));
    float compressionSpeed = -Vector3::Dot(velocity, up);
    float load = std::max(0.0f, weight + suspensionSpring_.spring * (compression - target) +
                                    suspensionSpring_.damper * compressionSpeed);

    // The tyre's frame on the ground.
    Quaternion steered = t->rotation() * Quaternion::AngleAxis(steerAngle_, Vector3::up);
    Vector3 forward = Vector3::ProjectOnPlane(steered * Vector3::forward, normal).normalized();
    Vector3 sideways = Vector3::ProjectOnPlane(steered * Vector3::right, normal).normalized();
    float vLong = Vector3::Dot(velocity, forward);
    float vLat = Vector3::Dot(velocity, sideways);

    // Rolling: the motor's push, and the brake up to what stops the wheel within the step.
    float motorForce = motorTorque_ / radius_;
    float brakeLimit = std::fabs(brakeTorque_) / radius_;
    // The wheels of a body share its resistance to a push at their contacts.
    float share = 1.0f / static_cast<float>(std::max(sharing, 1));
    float latMass = world.EffectiveMass(*body, point, sideways) * share;
    // The braking wheels on the ground share the stopping of the whole body, and of the weight's pull along
    // the ground, so a braked car holds on a slope as far as its brakes and tyres allow.
    float holdShare = braking > 0 ? 1.0f / static_cast<float>(braking) : share;
    float holdMass = world.EffectiveMass(*body, point, forward) * holdShare;
    float pull = body->mass() * holdShare * Vector3::Dot(world.settings().gravity, forward);
    float stopping = -holdMass * vLong / deltaTime - pull - motorForce;
    float brakeForce = Mathf::Clamp(stopping, -brakeLimit, brakeLimit);
    float wanted = motorForce + brakeForce;
    float forwardCap = load * forwardFriction_.extremumValue * forwardFriction_.stiffness;
    float longForce = 0.0f;
    float forwardSlip = 0.0f;
    if (forwardCap > 0.0f) {
        if (std::fabs(wanted) <= forwardCap) {
            longForce = wanted;
            forwardSlip = forwardFriction_.extremumSlip * wanted / forwardCap;
        } else {
            float excess = std::fabs(wanted) / forwardCap - 1.0f;
            forwardSlip =
                Sign(wanted) * (forwardFriction_.extremumSlip +
                                excess * (forwardFriction_.asymptoteSlip - forwardFriction_.extremumSlip));
            longForce = Sign(wanted) * forwardFriction_.Evaluate(forwardSlip) * load;
        }
    }

    // Sideways: cancel the sliding within the step, no more than the curve gives.
    float sidewaysSlip = vLat / std::max(std::fabs(vLong), kSlipSpeedFloor);
    float latForce = -Sign(vLat) * std::min(sidewaysFriction_.Evaluate(sidewaysSlip) * load,
                                            latMass * std::fabs(vLat) / deltaTime);

    // Both share one friction ellipse.
    float sideCap = load * sidewaysFriction_.extremumValue * sidewaysFriction_.stiffness;
    if (forwardCap > 0.0f && sideCap > 0.0f) {
        float a = longForce / forwardCap;
        float b = latForce / sideCap;
        float use = a * a + b * b;
        if (use > 1.0f) {
            float scale = 1.0f / std::sqrt(use);
            longForce *= scale;
            latForce *= scale;
        }
    }

    // A sleeping body is woken only by a wheel that drives it; an awake one keeps its sleep timer, so a
    // parked car can fall asleep on its wheels.
    Vector3 force = up * load + forward * longForce + sideways * latForce;
    if (body->IsSleeping())
        body->AddForceAtPosition(force, point);
    else
        world.PushKeepingSleep(*body, force, point);
    if (ground && ground != body && !ground->isKinematic())
        ground->AddForceAtPosition(-force, point);

    // The wheel's spin: rolling with the ground, ahead of it while spinning, behind (down to locked) while
    // braking.
    float surface = vLong + forwardSlip * std::max(std::fabs(vLong), kSlipSpeedFloor);
    if (std::fabs(forwardSlip) <= forwardFriction_.extremumSlip)
        surface = vLong;
    if (std::fabs(brakeForce) >= std::fabs(motorForce) && Sign(surface) != Sign(vLong))
        surface = 0.0f;
    angularVelocity_ = surface / radius_;
    rpm_ = angularVelocity_ * 60.0f / kTwoPi;
    spinAngle_ = std::fmod(spinAngle_ + angularVelocity_ * deltaTime * Mathf::Rad2Deg, 360.0f);

    grounded_ = true;
    extension_ = Mathf::Clamp(ray.distance - radius_, 0.0f, travel);
    hit_.point = point;
    hit_.normal = normal;
    hit_.forwardDir = forward;
    hit_.sidewaysDir = sideways;
    hit_.force = load;
    hit_.forwardSlip = forwardSlip;
    hit_.sidewaysSlip = sidewaysSlip;
    hitCollider_.Reset(ray.rec->collider);
}

void WheelCollider::Describe(TypeBuilder<WheelCollider>& t) {
    Field(t, "center", &WheelCollider::center_);
    Field(t, "radius", &WheelCollider::radius_);
    Field(t, "suspensionDistance", &WheelCollider::suspensionDistance_);
    Field(t, "suspensionSpring", &WheelCollider::suspensionSpring_);
    Field(t, "forwardFriction", &WheelCollider::forwardFriction_);
    Field(t, "sidewaysFriction", &WheelCollider::sidewaysFriction_);
    Field(t, "mass", &WheelCollider::mass_);
    Field(t, "wheelDampingRate", &WheelCollider::wheelDampingRate_);
}

}  // namespace engine
