// The wheels of one world: registration, the step that runs them before the simulation, and their ray.
#include <LinearMath/btAabbUtil2.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/physics/internal/Convert.h"
#include "engine/physics/internal/RayWalk.h"
#include "engine/physics/internal/World.h"

namespace engine::physics_internal {

void World::AddWheel(WheelCollider& wheel) {
    if (wheel.world_ == this)
        return;
    wheel.world_ = this;
    wheels_.push_back(&wheel);
}

void World::RemoveWheel(WheelCollider& wheel) {
    auto it = std::find(wheels_.begin(), wheels_.end(), &wheel);
    if (it != wheels_.end())
        wheels_.erase(it);
    wheel.world_ = nullptr;
}

void World::StepWheels(float deltaTime) {
    if (wheels_.empty())
        return;
    // Each wheel carries an equal share of its body: the wheels (and the braked ones on the ground) are
    // counted on their bodies' records, marked with this step's number.
    ++wheelStep_;
    wheelBodies_.clear();
    for (WheelCollider* wheel : wheels_) {
        Rigidbody* body = wheel->attachedRigidbody();
        BodyRec* rec = body ? BodyOf(*body) : nullptr;
        wheelBodies_.emplace_back(body, rec);
        if (!rec)
            continue;
        if (rec->wheelStep != wheelStep_) {
            rec->wheelStep = wheelStep_;
            rec->wheelCount = 0;
            rec->wheelBraking = 0;
        }
        ++rec->wheelCount;
        if (wheel->brakeTorque() != 0.0f && wheel->isGrounded())
            ++rec->wheelBraking;
    }
    for (size_t i = 0; i < wheels_.size(); ++i) {
        auto [body, rec] = wheelBodies_[i];
        wheels_[i]->Simulate(*this, body, rec ? rec->wheelCount : 1, rec ? rec->wheelBraking : 0, deltaTime);
    }
}

namespace {

// Room round the body's box that its wheels' rays reach into: sideways, and below for the suspension.
constexpr float kWheelAreaSide = 1.0f;
constexpr float kWheelAreaBelow = 2.0f;

bool Inside(const btVector3& p, const btVector3& min, const btVector3& max) {
    return p.x() >= min.x() && p.y() >= min.y() && p.z() >= min.z() && p.x() <= max.x() && p.y() <= max.y() &&
           p.z() <= max.z();
}

}  // namespace

void World::FindWheelArea(BodyRec& body, const btVector3& from, const btVector3& to) {
    btVector3 min, max;
    body.body->getAabb(min, max);
    min.setMin(from);
    min.setMin(to);
    max.setMax(from);
    max.setMax(to);
    body.wheelAreaMin = min - btVector3(kWheelAreaSide, kWheelAreaBelow, kWheelAreaSide);
    body.wheelAreaMax = max + btVector3(kWheelAreaSide, 0.0f, kWheelAreaSide);
    body.wheelAreaStep = wheelStep_;
    body.wheelArea.clear();
    struct Collect : btBroadphaseAabbCallback {
        std::vector<const btCollisionObject*>* out;
        const BodyRec* skip;
        bool process(const btBroadphaseProxy* proxy) override {
            const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
            const SimObject* record = World::RecordOf(object);
            if (record && record->owner != skip)
                out->push_back(object);
            return true;
        }
    } collect;
    collect.out = &body.wheelArea;
    collect.skip = &body;
    broadphase_->aabbTest(body.wheelAreaMin, body.wheelAreaMax, collect);
}

bool World::WheelRay(const Vector3& origin, const Vector3& direction, float length, const BodyRec* skip,
                     uint32_t layerMask, QueryHit& hit) {
    auto pass = [&](const btCollisionObject& object) {
        const SimObject* record = World::RecordOf(&object);
        return record && (record->layerBits & layerMask) != 0 &&
               !(record->trigger && record->kind != ObjectKind::Body) &&
               (skip == nullptr || record->owner != skip);
    };
    auto accept = [&](const ColliderRec& rec) { return !rec.trigger && (layerMask & rec.layerBit()) != 0; };
    bool found = false;
    auto visit = [&](const RayContact& c) {
        if (!found || c.distance < hit.distance) {
            found = true;
            hit.rec = c.rec;
            hit.distance = c.distance;
            hit.normal = ToEngine(c.normal);
        }
        return hit.distance;
    };
    const btVector3 from = ToBt(origin);
    const btVector3 dir = ToBt(direction);
    const btVector3 to = from + dir * length;
    BodyRec* body = skip ? const_cast<BodyRec*>(skip) : nullptr;
    if (body && body->body && body->inWorld) {
        // The wheels of one body share one search of the broadphase a step; a ray outside the area found
        // for the first of them searches again round itself.
        if (body->wheelAreaStep != wheelStep_ || !Inside(from, body->wheelAreaMin, body->wheelAreaMax) ||
            !Inside(to, body->wheelAreaMin, body->wheelAreaMax))
            FindWheelArea(*body, from, to);
        float reach = length;
        for (const btCollisionObject* object : body->wheelArea) {
            if (reach <= 0.0f)
                break;
            const btBroadphaseProxy* proxy = object->getBroadphaseHandle();
            btScalar param = 1.0f;
            btVector3 normal;
            if (!proxy || !pass(*object) ||
                !btRayAabb(from, from + dir * reach, proxy->m_aabbMin, proxy->m_aabbMax, param, normal))
                continue;
            reach = RayThroughObject(*object, from, dir, reach, accept, visit);
        }
    } else {
        WalkRay(*broadphase_, from, dir, length, pass, accept, visit);
    }
    if (found)
        hit.point = origin + direction * hit.distance;
    return found;
}

float World::EffectiveMass(const Rigidbody& body, const Vector3& point, const Vector3& direction) const {
    BodyRec* rec = BodyOf(body);
    if (!rec || !rec->body || rec->kinematic)
        return 0.0f;
    btScalar denominator = rec->body->computeImpulseDenominator(ToBt(point), ToBt(direction));
    return denominator > 0.0f ? 1.0f / denominator : 0.0f;
}

void World::PushKeepingSleep(Rigidbody& body, const Vector3& force, const Vector3& point) {
    BodyRec* rec = BodyOf(body);
    if (!rec || !rec->body || rec->kinematic)
        return;
    rec->body->applyForce(ToBt(force), ToBt(point) - rec->body->getCenterOfMassPosition());
}

}  // namespace engine::physics_internal
