// Joints as Bullet constraints in the joint frame (x the joint's axis, y its second axis, z their cross
// product): six-degree constraints that lock, limit, spring or drive those axes, and a cone-twist
// constraint for character joints.
#include <BulletDynamics/ConstraintSolver/btConeTwistConstraint.h>
#include <BulletDynamics/ConstraintSolver/btGeneric6DofSpring2Constraint.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SpringJoint.h"
#include "engine/physics/internal/Convert.h"
#include "engine/physics/internal/World.h"

namespace engine::physics_internal {
namespace {

constexpr float kFree = 1.0f;  // a lower limit above the upper one leaves the axis free
constexpr float kFreeHigh = -1.0f;

Vector3 AnyPerpendicular(const Vector3& v) {
    Vector3 other = std::fabs(v.y) < 0.9f ? Vector3::up : Vector3::right;
    return Vector3::Cross(other, v).normalized();
}

btTransform JointFrame(const Transform& t, const Vector3& anchor, const Vector3& axis,
                       const Vector3* second) {
    Vector3 x = t.TransformDirection(axis).normalized();
    if (x == Vector3::zero)
        x = t.TransformDirection(Vector3::right);
    Vector3 y = second ? t.TransformDirection(*second) : AnyPerpendicular(x);
    y = (y - x * Vector3::Dot(x, y)).normalized();
    if (y == Vector3::zero)
        y = AnyPerpendicular(x);
    Vector3 z = Vector3::Cross(x, y);
    btMatrix3x3 basis(x.x, y.x, z.x, x.y, y.y, z.y, x.z, y.z, z.z);
    return btTransform(basis, ToBt(t.TransformPoint(anchor)));
}

void Configure(btGeneric6DofSpring2Constraint& c, const Joint& joint) {
    const float deg = Mathf::Deg2Rad;
    c.setLinearLowerLimit(btVector3(0, 0, 0));
    c.setLinearUpperLimit(btVector3(0, 0, 0));
    c.setAngularLowerLimit(btVector3(0, 0, 0));
    c.setAngularUpperLimit(btVector3(0, 0, 0));
    switch (joint.kind()) {
        case Joint::Kind::Fixed:
            break;
        case Joint::Kind::Hinge: {
            const auto& hinge = static_cast<const HingeJoint&>(joint);
            if (hinge.useLimits()) {
                c.setLimit(3, hinge.limits().min * deg, hinge.limits().max * deg);
                c.setBounce(3, hinge.limits().bounciness);
            } else {
                c.setLimit(3, kFree, kFreeHigh);
            }
            if (hinge.useSpring()) {
                c.enableSpring(3, true);
                c.setStiffness(3, hinge.spring().spring);
                c.setDamping(3, hinge.spring().damper);
                c.setEquilibriumPoint(3, hinge.spring().targetPosition * deg);
            }
            if (hinge.useMotor()) {
                c.enableMotor(3, true);
                c.setTargetVelocity(3, hinge.motor().targetVelocity * deg);
                c.setMaxMotorForce(3, hinge.motor().force);
            }
            break;
        }
        case Joint::Kind::Spring: {
            const auto& spring = static_cast<const SpringJoint&>(joint);
            for (int axis = 0; axis < 3; ++axis) {
                c.setLimit(axis, kFree, kFreeHigh);
                c.enableSpring(axis, true);
                c.setStiffness(axis, spring.spring());
                c.setDamping(axis, spring.damper());
                c.setEquilibriumPoint(axis, 0.0f);
                c.setLimit(axis + 3, kFree, kFreeHigh);
            }
            break;
        }
        case Joint::Kind::Character:
            break;  // a cone-twist constraint, see below
    }
}

// The ball joint of limbs: twist about x between the two twist limits (the frame on the body is turned to
// the middle of them, as the cone-twist limit is symmetric), swing about y and z within their limits.
std::unique_ptr<btTypedConstraint> CharacterConstraint(const CharacterJoint& joint, btRigidBody& a,
                                                       btRigidBody& b, const btTransform& inA,
                                                       const btTransform& inB) {
    const float deg = Mathf::Deg2Rad;
    float low = joint.lowTwistLimit().limit * deg;
    float high = joint.highTwistLimit().limit * deg;
    if (low > high)
        std::swap(low, high);
    btTransform turned = inA * btTransform(btQuaternion(btVector3(1, 0, 0), -(low + high) * 0.5f));
    auto c = std::make_unique<btConeTwistConstraint>(a, b, turned, inB);
    // Bullet's first swing span is about z, the second about y.
    c->setLimit(std::fabs(joint.swing2Limit().limit) * deg, std::fabs(joint.swing1Limit().limit) * deg,
                (high - low) * 0.5f);
    return c;
}

}  // namespace

void World::AddJoint(Joint& joint) {
    if (joint.rec_)
        return;
    auto rec = std::make_unique<JointRec>();
    rec->joint = &joint;
    rec->world = this;
    rec->index = joints_.size();
    joint.rec_ = rec.get();
    joints_.push_back(std::move(rec));
    jointsDirty_ = true;
}

void World::RemoveJoint(Joint& joint) {
    JointRec* rec = joint.rec_;
    if (!rec)
        return;
    DropConstraint(*rec);
    joint.rec_ = nullptr;
    size_t i = rec->index;
    if (i + 1 != joints_.size()) {
        joints_[i] = std::move(joints_.back());
        joints_[i]->index = i;
    }
    joints_.pop_back();
}

void World::JointChanged(Joint& joint) {
    if (JointRec* rec = joint.rec_) {
        rec->dirty = true;
        jointsDirty_ = true;
    }
}

void World::PlaceConstraint(JointRec& rec) {
    if (!rec.constraint)
        return;
    const bool simulated = (rec.a && !rec.a->kinematic) || (rec.b && !rec.b->kinematic);
    if (simulated == rec.inSolver)
        return;
    if (simulated) {
        world_->addConstraint(rec.constraint.get(), !rec.joint->enableCollision());
    } else {
        world_->removeConstraint(rec.constraint.get());
    }
    rec.inSolver = simulated;
}

void World::DropConstraint(JointRec& rec) {
    if (rec.constraint) {
        if (rec.inSolver)
            world_->removeConstraint(rec.constraint.get());
        rec.inSolver = false;
        rec.constraint.reset();
    }
    for (BodyRec* body : {rec.a, rec.b})
        if (body)
            body->joints.erase(std::remove(body->joints.begin(), body->joints.end(), &rec),
                               body->joints.end());
    rec.a = rec.b = nullptr;
}

void World::BuildJoint(JointRec& rec) {
    rec.dirty = false;
    DropConstraint(rec);
    if (rec.broken)
        return;
    Joint& joint = *rec.joint;
    Rigidbody* own = joint.GetComponent<Rigidbody>();
    BodyRec* a = own ? BodyOf(*own) : nullptr;
    Rigidbody* other = joint.connectedBody();
    BodyRec* b = other ? BodyOf(*other) : nullptr;
    // Waits for its bodies; adding a body marks every joint for another try.
    if (!a || (other && !b) || a == b)
        return;
    if (!rec.framesKnown) {
        Vector3 second;
        const Vector3* secondAxis = nullptr;
        if (joint.kind() == Joint::Kind::Character) {
            second = static_cast<const CharacterJoint&>(joint).swingAxis();
            secondAxis = &second;
        }
        btTransform jointWorld = JointFrame(*joint.transform(), joint.anchor(), joint.axis(), secondAxis);
        btTransform connected = jointWorld;
        if (joint.autoConfigureConnectedAnchor()) {
            Vector3 anchorWorld = ToEngine(jointWorld.getOrigin());
            joint.connectedAnchor_ =
                other ? other->transform()->InverseTransformPoint(anchorWorld) : anchorWorld;
        } else {
            connected.setOrigin(ToBt(other ? other->transform()->TransformPoint(joint.connectedAnchor())
                                           : joint.connectedAnchor()));
        }
        Vector3 p;
        Quaternion q;
        ObjectPose(*a, p, q);
        rec.frameInA = ToBt(p, q).inverseTimes(jointWorld);
        if (b) {
            ObjectPose(*b, p, q);
            rec.frameInB = ToBt(p, q).inverseTimes(connected);
        } else {
            rec.frameInB = connected;
        }
        rec.framesKnown = true;
    }
    btTransform inA = a->comInverse * rec.frameInA;
    btTransform inB = b ? b->comInverse * rec.frameInB : rec.frameInB;
    btRigidBody& bodyB = b ? *b->body : btTypedConstraint::getFixedBody();
    std::unique_ptr<btTypedConstraint> constraint;
    if (joint.kind() == Joint::Kind::Character) {
        constraint =
            CharacterConstraint(static_cast<const CharacterJoint&>(joint), *a->body, bodyB, inA, inB);
    } else {
        auto sixDof = std::make_unique<btGeneric6DofSpring2Constraint>(*a->body, bodyB, inA, inB, RO_XYZ);
        Configure(*sixDof, joint);
        constraint = std::move(sixDof);
    }
    if (std::isfinite(joint.breakForce()) || std::isfinite(joint.breakTorque())) {
        constraint->setJointFeedback(&rec.feedback);
        constraint->enableFeedback(true);
    }
    rec.constraint = std::move(constraint);
    rec.a = a;
    rec.b = b;
    PlaceConstraint(rec);
    a->joints.push_back(&rec);
    if (b)
        b->joints.push_back(&rec);
    Wake(*a);
    if (b)
        Wake(*b);
}

void World::CheckJointBreaks() {
    for (auto& holder : joints_) {
        JointRec& rec = *holder;
        if (!rec.constraint || !rec.inSolver || rec.broken || !rec.constraint->needsFeedback())
            continue;
        const Joint& joint = *rec.joint;
        float force = rec.feedback.m_appliedForceBodyA.length();
        float torque = rec.feedback.m_appliedTorqueBodyA.length();
        if (force <= joint.breakForce() && torque <= joint.breakTorque())
            continue;
        rec.broken = true;
        DropConstraint(rec);
        brokenJoints_.emplace_back(rec.joint, force);
    }
}

float World::HingeAngle(const HingeJoint& joint) {
    const JointRec* rec = joint.rec_;
    if (!rec || !rec->constraint)
        return 0.0f;
    auto* c = dynamic_cast<btGeneric6DofSpring2Constraint*>(rec->constraint.get());
    if (!c)
        return 0.0f;
    c->calculateTransforms();
    return c->getAngle(0) * Mathf::Rad2Deg;
}

}  // namespace engine::physics_internal
