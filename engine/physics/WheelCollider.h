// WheelCollider: a raycast wheel under the nearest Rigidbody above it. In every physics step it casts
// from its centre down its object's up axis (suspension travel plus radius, skipping triggers and its own
// vehicle's colliders) and, when it meets ground, pushes the body at the contact point with a suspension
// spring and damper and the tyre's forward and sideways friction. It has no shape of its own.
//
// Suspension: the centre is the top of the travel; targetPosition is the compression at rest as a share of
// suspensionDistance (0 fully extended, 1 fully compressed). The spring carries the wheel's share of the
// body's weight at the target and pushes by `spring` newtons per metre away from it, damped by `damper`
// newtons per metre per second; it never pulls.
//
// Tyre: motor and brake torques act through the radius; the rolling force is whatever they ask (the brake
// never more than stops the wheel) up to the forward curve's extremum times the load, beyond which the
// tyre slides on the curve. The sideways force cancels sideways sliding, limited by the sideways curve.
// Forward and sideways forces share one friction ellipse.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/JointTypes.h"
#include "engine/physics/WheelTypes.h"

namespace engine {

class Rigidbody;

namespace physics_internal {
class World;
}

class WheelCollider : public Component {
public:
    WheelCollider();
    // A copy keeps the settings, not the registration or the wheel's state.
    WheelCollider(const WheelCollider& other);
    ~WheelCollider() override;

    bool HasEnabledSwitch() const override { return true; }
    bool enabled() const { return enabledFlag(); }
    void SetEnabled(bool enabled) { SetEnabledFlag(enabled); }

    // The wheel's centre in its object's local space.
    Vector3 center() const { return center_; }
    void SetCenter(const Vector3& center) { center_ = center; }
    float radius() const { return radius_; }
    void SetRadius(float radius) { radius_ = radius; }
    float suspensionDistance() const { return suspensionDistance_; }
    void SetSuspensionDistance(float distance) { suspensionDistance_ = distance; }
    // spring N/m, damper N·s/m, targetPosition 0..1 of the travel compressed at rest.
    const JointSpring& suspensionSpring() const { return suspensionSpring_; }
    void SetSuspensionSpring(const JointSpring& spring) { suspensionSpring_ = spring; }
    const WheelFrictionCurve& forwardFriction() const { return forwardFriction_; }
    void SetForwardFriction(const WheelFrictionCurve& curve) { forwardFriction_ = curve; }
    const WheelFrictionCurve& sidewaysFriction() const { return sidewaysFriction_; }
    void SetSidewaysFriction(const WheelFrictionCurve& curve) { sidewaysFriction_ = curve; }
    // The wheel's own mass, kg (its spin inertia while off the ground).
    float mass() const { return mass_; }
    void SetMass(float mass) { mass_ = mass; }
    // Slows the wheel's spin while off the ground, N·m.
    float wheelDampingRate() const { return wheelDampingRate_; }
    void SetWheelDampingRate(float rate) { wheelDampingRate_ = rate; }

    // N·m; negative motor torque drives backwards. Brake torque acts against the rolling direction.
    float motorTorque() const { return motorTorque_; }
    void SetMotorTorque(float torque) { motorTorque_ = torque; }
    float brakeTorque() const { return brakeTorque_; }
    void SetBrakeTorque(float torque) { brakeTorque_ = torque; }
    // Degrees about the object's up axis, positive to the right.
    float steerAngle() const { return steerAngle_; }
    void SetSteerAngle(float angle) { steerAngle_ = angle; }

    // Revolutions per minute, positive rolling forwards.
    float rpm() const { return rpm_; }
    // The wheel touched ground in the last physics step.
    bool isGrounded() const { return grounded_; }
    // The share of the body's mass this wheel carries (the body's mass over its enabled wheels).
    float sprungMass() const { return sprungMass_; }
    // The nearest Rigidbody on this object or above it.
    Rigidbody* attachedRigidbody() const;

    // The contact of the last physics step; false with an all-zero hit while the wheel is in the air.
    bool GetGroundHit(WheelHit& hit) const;
    // Where the visible wheel belongs: the centre moved down by the suspension's extension, turned by the
    // steer angle and the wheel's spin.
    void GetWorldPose(Vector3& position, Quaternion& rotation) const;

    static void Describe(TypeBuilder<WheelCollider>& t);

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class physics_internal::World;

    // One physics step of this wheel on its body (the world casts the ray); sharing is the number of
    // enabled wheels on the body, braking the number of them that brake on the ground.
    void Simulate(physics_internal::World& world, Rigidbody* body, int sharing, int braking, float deltaTime);
    void SimulateInAir(float deltaTime);
    void Lift();

    Vector3 center_ = Vector3::zero;
    float radius_ = 0.5f;
    float suspensionDistance_ = 0.3f;
    JointSpring suspensionSpring_;
    WheelFrictionCurve forwardFriction_;
    WheelFrictionCurve sidewaysFriction_;
    float mass_ = 20.0f;
    float wheelDampingRate_ = 0.25f;
    float motorTorque_ = 0.0f;
    float brakeTorque_ = 0.0f;
    float steerAngle_ = 0.0f;

    // Runtime state
    physics_internal::World* world_ = nullptr;
    bool grounded_ = false;
    WheelHit hit_;
    Ref<Collider> hitCollider_;
    float extension_ = 0.0f;        // suspension extension, metres (the travel when in the air)
    float angularVelocity_ = 0.0f;  // radians per second
    float spinAngle_ = 0.0f;        // degrees
    float rpm_ = 0.0f;
    float sprungMass_ = 0.0f;
    // attachedRigidbody's answer and the scene's component and hierarchy epochs it was found at.
    mutable Ref<Rigidbody> body_;
    mutable bool bodyKnown_ = false;
    mutable unsigned long long bodyComponentEpoch_ = 0;
    mutable unsigned long long bodyHierarchyEpoch_ = 0;
};

}  // namespace engine
