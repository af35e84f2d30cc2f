#include "engine/physics/Rigidbody.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/data/Field.h"
#include "engine/physics/Collider.h"
#include "engine/physics/internal/Convert.h"
#include "engine/physics/internal/World.h"

namespace engine {

using physics_internal::ToBt;
using physics_internal::ToEngine;

namespace {
constexpr float kMinMass = 1e-7f;

// The body's inertia in world axes times v (for torques that ignore the inertia).
btVector3 WorldInertiaTimes(const btRigidBody& body, const btVector3& v) {
    const btVector3& inv = body.getInvInertiaDiagLocal();
    btVector3 inertia(inv.x() > 0 ? 1 / inv.x() : 0, inv.y() > 0 ? 1 / inv.y() : 0,
                      inv.z() > 0 ? 1 / inv.z() : 0);
    const btMatrix3x3& r = body.getWorldTransform().getBasis();
    btVector3 local = v * r;  // into the body's axes
    return r * (local * inertia);
}
}  // namespace

Rigidbody::Rigidbody(const Rigidbody& other)
    : Component(other),
      mass_(other.mass_),
      drag_(other.drag_),
      angularDrag_(other.angularDrag_),
      useGravity_(other.useGravity_),
      isKinematic_(other.isKinematic_),
      constraints_(other.constraints_),
      collisionDetectionMode_(other.collisionDetectionMode_),
      maxAngularVelocity_(other.maxAngularVelocity_),
      customCenterOfMass_(other.customCenterOfMass_),
      centerOfMass_(other.centerOfMass_),
      customInertia_(other.customInertia_),
      inertiaTensor_(other.inertiaTensor_),
      customInertiaRotation_(other.customInertiaRotation_),
      inertiaTensorRotation_(other.inertiaTensorRotation_),
      velocity_(other.velocity()),
      angularVelocity_(other.angularVelocity()) {}

Rigidbody::~Rigidbody() {
    if (rec_)
        rec_->world->RemoveBody(*this);
}

void Rigidbody::OnEnable() {
    physics_internal::WorldOf(*this).AddBody(*this);
}

void Rigidbody::OnDisable() {
    if (rec_)
        rec_->world->RemoveBody(*this);
}

// ---- Settings --------------------------------------------------------------------------------------------

void Rigidbody::SetMass(float mass) {
    mass_ = std::max(mass, kMinMass);
    if (rec_)
        rec_->world->BodyChanged(*this);
}

void Rigidbody::SetDrag(float drag) {
    drag_ = std::max(drag, 0.0f);
    if (rec_)
        rec_->world->BodyChanged(*this);
}

void Rigidbody::SetAngularDrag(float angularDrag) {
    angularDrag_ = std::max(angularDrag, 0.0f);
    if (rec_)
        rec_->world->BodyChanged(*this);
}

void Rigidbody::SetUseGravity(bool value) {
    useGravity_ = value;
    if (rec_)
        rec_->world->BodyChanged(*this);
}

void Rigidbody::SetIsKinematic(bool value) {
    if (isKinematic_ == value)
        return;
    isKinematic_ = value;
    if (rec_)
        rec_->world->BodyFilterChanged(*this);
}

void Rigidbody::SetConstraints(RigidbodyConstraints constraints) {
    constraints_ = constraints;
    if (rec_)
        rec_->world->BodyChanged(*this);
}

void Rigidbody::SetFreezeRotation(bool value) {
    SetConstraints(value ? (constraints_ | RigidbodyConstraints::FreezeRotation)
                         : (constraints_ & ~RigidbodyConstraints::FreezeRotation));
}

void Rigidbody::SetCollisionDetectionMode(CollisionDetectionMode mode) {
    collisionDetectionMode_ = mode;
    if (rec_)
        rec_->world->BodyChanged(*this);
}

void Rigidbody::SetMaxAngularVelocity(float value) {
    maxAngularVelocity_ = std::max(value, 0.0f);
    if (rec_)
        rec_->maxAngularVelocity = maxAngularVelocity_;
}

// ---- Mass distribution -----------------------------------------------------------------------------------

Vector3 Rigidbody::centerOfMass() const {
    if (customCenterOfMass_ || !rec_)
        return centerOfMass_;
    rec_->world->SyncForQuery();
    return rec_ ? rec_->autoCenter : centerOfMass_;
}

void Rigidbody::SetCenterOfMass(const Vector3& localPoint) {
    customCenterOfMass_ = true;
    centerOfMass_ = localPoint;
    if (rec_)
        rec_->world->BodyShapeChanged(*this);
}

void Rigidbody::ResetCenterOfMass() {
    customCenterOfMass_ = false;
    centerOfMass_ = Vector3::zero;
    if (rec_)
        rec_->world->BodyShapeChanged(*this);
}

Vector3 Rigidbody::worldCenterOfMass() const {
    if (rec_) {
        rec_->world->SyncForQuery();
        return ToEngine(rec_->body->getCenterOfMassPosition());
    }
    return transform()->position() + transform()->rotation() * centerOfMass_;
}

Vector3 Rigidbody::inertiaTensor() const {
    if (customInertia_ || !rec_)
        return inertiaTensor_;
    rec_->world->SyncForQuery();
    return rec_ ? rec_->autoInertia : inertiaTensor_;
}

void Rigidbody::SetInertiaTensor(const Vector3& inertia) {
    customInertia_ = true;
    inertiaTensor_ = inertia;
    if (rec_)
        rec_->world->BodyChanged(*this);
}

Quaternion Rigidbody::inertiaTensorRotation() const {
    if (customInertiaRotation_ || !rec_)
        return inertiaTensorRotation_;
    rec_->world->SyncForQuery();
    return rec_ ? rec_->autoInertiaRotation : inertiaTensorRotation_;
}

void Rigidbody::SetInertiaTensorRotation(const Quaternion& rotation) {
    customInertiaRotation_ = true;
    inertiaTensorRotation_ = rotation.normalized();
    if (rec_)
        rec_->world->BodyShapeChanged(*this);
}

void Rigidbody::ResetInertiaTensor() {
    customInertia_ = false;
    customInertiaRotation_ = false;
    inertiaTensor_ = Vector3::one;
    inertiaTensorRotation_ = Quaternion::identity;
    if (rec_)
        rec_->world->BodyShapeChanged(*this);
}

// ---- Motion ----------------------------------------------------------------------------------------------

Vector3 Rigidbody::velocity() const {
    return rec_ ? ToEngine(rec_->body->getLinearVelocity()) : velocity_;
}

void Rigidbody::SetVelocity(const Vector3& velocity) {
    if (!rec_) {
        velocity_ = velocity;
        return;
    }
    rec_->body->setLinearVelocity(ToBt(velocity));
    if (velocity != Vector3::zero && !isKinematic_)
        rec_->world->Wake(*rec_);
}

Vector3 Rigidbody::angularVelocity() const {
    return rec_ ? ToEngine(rec_->body->getAngularVelocity()) : angularVelocity_;
}

void Rigidbody::SetAngularVelocity(const Vector3& angularVelocity) {
    if (!rec_) {
        angularVelocity_ = angularVelocity;
        return;
    }
    rec_->body->setAngularVelocity(ToBt(angularVelocity));
    if (angularVelocity != Vector3::zero && !isKinematic_)
        rec_->world->Wake(*rec_);
}

Vector3 Rigidbody::GetPointVelocity(const Vector3& worldPoint) const {
    if (!rec_)
        return velocity_ + Vector3::Cross(angularVelocity_, worldPoint - worldCenterOfMass());
    btVector3 rel = ToBt(worldPoint) - rec_->body->getCenterOfMassPosition();
    return ToEngine(rec_->body->getVelocityInLocalPoint(rel));
}

Vector3 Rigidbody::position() const {
    if (!rec_)
        return transform()->position();
    rec_->world->SyncForQuery();
    Vector3 p;
    Quaternion q;
    rec_->world->ObjectPose(*rec_, p, q);
    return p;
}

void Rigidbody::SetPosition(const Vector3& position) {
    transform()->SetPosition(position);
}

Quaternion Rigidbody::rotation() const {
    if (!rec_)
        return transform()->rotation();
    rec_->world->SyncForQuery();
    Vector3 p;
    Quaternion q;
    rec_->world->ObjectPose(*rec_, p, q);
    return q;
}

void Rigidbody::SetRotation(const Quaternion& rotation) {
    transform()->SetRotation(rotation);
}

void Rigidbody::MovePosition(const Vector3& position) {
    if (!rec_) {
        transform()->SetPosition(position);
        return;
    }
    rec_->world->QueueMove(*rec_);
    rec_->hasTargetPosition = true;
    rec_->targetPosition = position;
}

void Rigidbody::MoveRotation(const Quaternion& rotation) {
    if (!rec_) {
        transform()->SetRotation(rotation);
        return;
    }
    rec_->world->QueueMove(*rec_);
    rec_->hasTargetRotation = true;
    rec_->targetRotation = rotation.normalized();
}

void Rigidbody::Sleep() {
    if (!rec_)
        return;
    rec_->body->setLinearVelocity(btVector3(0, 0, 0));
    rec_->body->setAngularVelocity(btVector3(0, 0, 0));
    rec_->body->forceActivationState(ISLAND_SLEEPING);
}

void Rigidbody::WakeUp() {
    if (rec_)
        rec_->world->Wake(*rec_);
}

bool Rigidbody::IsSleeping() const {
    return rec_ && !rec_->body->isActive();
}

// ---- Forces ----------------------------------------------------------------------------------------------

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
    if (!rec_ || isKinematic_)
        return;
    rec_->world->SyncForForces(*rec_);
    btRigidBody& body = *rec_->body;
    btVector3 f = ToBt(force);
    switch (mode) {
        case ForceMode::Force:
            body.applyCentralForce(f);
            break;
        case ForceMode::Acceleration:
            body.applyCentralForce(f * mass_);
            break;
        case ForceMode::Impulse:
            body.applyCentralImpulse(f);
            break;
        case ForceMode::VelocityChange:
            body.applyCentralImpulse(f * mass_);
            break;
    }
    if (force != Vector3::zero)
        rec_->world->Wake(*rec_);
}

void Rigidbody::AddRelativeForce(const Vector3& force, ForceMode mode) {
    AddForce(rotation() * force, mode);
}

void Rigidbody::AddTorque(const Vector3& torque, ForceMode mode) {
    if (!rec_ || isKinematic_)
        return;
    rec_->world->SyncForForces(*rec_);
    btRigidBody& body = *rec_->body;
    btVector3 t = ToBt(torque);
    switch (mode) {
        case ForceMode::Force:
            body.applyTorque(t);
            break;
        case ForceMode::Acceleration:
            body.applyTorque(WorldInertiaTimes(body, t));
            break;
        case ForceMode::Impulse:
            body.applyTorqueImpulse(t);
            break;
        case ForceMode::VelocityChange:
            body.applyTorqueImpulse(WorldInertiaTimes(body, t));
            break;
    }
    if (torque != Vector3::zero)
        rec_->world->Wake(*rec_);
}

void Rigidbody::AddRelativeTorque(const Vector3& torque, ForceMode mode) {
    AddTorque(rotation() * torque, mode);
}

void Rigidbody::AddForceAtPosition(const Vector3& force, const Vector3& position, ForceMode mode) {
    if (!rec_ || isKinematic_)
        return;
    rec_->world->SyncForForces(*rec_);
    btRigidBody& body = *rec_->body;
    btVector3 f = ToBt(force);
    btVector3 rel = ToBt(position) - body.getCenterOfMassPosition();
    switch (mode) {
        case ForceMode::Force:
            body.applyForce(f, rel);
            break;
        case ForceMode::Acceleration:
            body.applyForce(f * mass_, rel);
            break;
        case ForceMode::Impulse:
            body.applyImpulse(f, rel);
            break;
        case ForceMode::VelocityChange:
            body.applyImpulse(f * mass_, rel);
            break;
    }
    if (force != Vector3::zero)
        rec_->world->Wake(*rec_);
}

void Rigidbody::AddExplosionForce(float explosionForce, const Vector3& explosionPosition,
                                  float explosionRadius, float upwardsModifier, ForceMode mode) {
    if (!rec_ || isKinematic_)
        return;
    rec_->world->SyncForQuery();
    Vector3 point = worldCenterOfMass();
    float best = Mathf::Infinity;
    bool inside = false;
    for (const auto* child : rec_->solids) {
        Vector3 p = child->collider->ClosestPoint(explosionPosition);
        float d = (p - explosionPosition).sqrMagnitude();
        if (d <= 0.0f) {
            inside = true;
            break;
        }
        if (d < best) {
            best = d;
            point = p;
        }
    }
    if (inside || rec_->solids.empty())
        point = worldCenterOfMass();
    float distance = (point - explosionPosition).magnitude();
    if (explosionRadius > 0.0f && distance > explosionRadius)
        return;
    float falloff = explosionRadius > 0.0f ? 1.0f - distance / explosionRadius : 1.0f;
    Vector3 from = explosionPosition - Vector3(0.0f, upwardsModifier, 0.0f);
    Vector3 direction = (point - from).normalized();
    AddForceAtPosition(direction * (explosionForce * falloff), point, mode);
}

EnumNames<RigidbodyConstraints> DescribeEnum(RigidbodyConstraints) {
    return {{RigidbodyConstraints::None, "None"},
            {RigidbodyConstraints::FreezePositionX, "FreezePositionX"},
            {RigidbodyConstraints::FreezePositionY, "FreezePositionY"},
            {RigidbodyConstraints::FreezePositionZ, "FreezePositionZ"},
            {RigidbodyConstraints::FreezeRotationX, "FreezeRotationX"},
            {RigidbodyConstraints::FreezeRotationY, "FreezeRotationY"},
            {RigidbodyConstraints::FreezeRotationZ, "FreezeRotationZ"},
            {RigidbodyConstraints::FreezePosition, "FreezePosition"},
            {RigidbodyConstraints::FreezeRotation, "FreezeRotation"},
            {RigidbodyConstraints::FreezeAll, "FreezeAll"}};
}

EnumNames<CollisionDetectionMode> DescribeEnum(CollisionDetectionMode) {
    return {{CollisionDetectionMode::Discrete, "Discrete"},
            {CollisionDetectionMode::Continuous, "Continuous"},
            {CollisionDetectionMode::ContinuousDynamic, "ContinuousDynamic"},
            {CollisionDetectionMode::ContinuousSpeculative, "ContinuousSpeculative"}};
}

void Rigidbody::Describe(TypeBuilder<Rigidbody>& t) {
    Field(t, "mass", &Rigidbody::mass_);
    Field(t, "drag", &Rigidbody::drag_);
    Field(t, "angularDrag", &Rigidbody::angularDrag_);
    Field(t, "useGravity", &Rigidbody::useGravity_);
    Field(t, "isKinematic", &Rigidbody::isKinematic_);
    Field(t, "constraints", &Rigidbody::constraints_);
    Field(t, "collisionDetectionMode", &Rigidbody::collisionDetectionMode_);
    Field(t, "maxAngularVelocity", &Rigidbody::maxAngularVelocity_);
}

}  // namespace engine
