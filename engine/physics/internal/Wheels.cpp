// The wheels of one world: registration, the step that runs them before the simulation, and their ray.
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/physics/internal/Convert.h"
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
    // Each wheel carries an equal share of its body; bodies are few, so a short list does.
    struct Share {
        Rigidbody* body;
        int wheels;
        int braking;
    };
    std::vector<std::pair<WheelCollider*, Rigidbody*>> active;
    std::vector<Share> shares;
    active.reserve(wheels_.size());
    for (WheelCollider* wheel : wheels_) {
        Rigidbody* body = wheel->attachedRigidbody();
        active.emplace_back(wheel, body);
        if (!body)
            continue;
        const int brakes = wheel->brakeTorque() != 0.0f && wheel->isGrounded() ? 1 : 0;
        auto it = std::find_if(shares.begin(), shares.end(), [&](const Share& s) { return s.body == body; });
        if (it == shares.end()) {
            shares.push_back({body, 1, brakes});
        } else {
            ++it->wheels;
            it->braking += brakes;
        }
    }
    for (auto& [wheel, body] : active) {
        int sharing = 1;
        int braking = 0;
        for (const Share& s : shares)
            if (s.body == body) {
                sharing = s.wheels;
                braking = s.braking;
            }
        wheel->Simulate(*this, body, sharing, braking, deltaTime);
    }
}

bool World::WheelRay(const Vector3& origin, const Vector3& direction, float length, const BodyRec* skip,
                     uint32_t layerMask, QueryHit& hit) {
    struct Callback : btCollisionWorld::RayResultCallback {
        const BodyRec* skip;
        uint32_t mask;
        QueryHit best;
        bool found = false;
        bool Passes(const SimObject& record) const {
            return (record.layerBits & mask) != 0 && !(record.trigger && record.kind != ObjectKind::Body) &&
                   (skip == nullptr || record.owner != skip);
        }
        bool needsCollision(btBroadphaseProxy* proxy) const override {
            SimObject* record = World::RecordOf(static_cast<btCollisionObject*>(proxy->m_clientObject));
            return record && Passes(*record);
        }
        btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
            int part = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
            ColliderRec* rec = World::ColliderOf(r.m_collisionObject, nullptr, part);
            if (!rec || rec->collider->isTrigger() || (mask & rec->layerBit()) == 0)
                return m_closestHitFraction;
            if (found && r.m_hitFraction >= m_closestHitFraction)
                return m_closestHitFraction;
            btVector3 normal = normalInWorldSpace
                                   ? r.m_hitNormalLocal
                                   : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
            found = true;
            best.rec = rec;
            best.distance = r.m_hitFraction;
            best.normal = ToEngine(normal.normalized());
            m_closestHitFraction = r.m_hitFraction;
            m_collisionObject = r.m_collisionObject;
            return m_closestHitFraction;
        }
    } callback;
    callback.m_flags |= btTriangleRaycastCallback::kF_FilterBackfaces;
    callback.skip = skip;
    callback.mask = layerMask;
    btVector3 from = ToBt(origin);
    btVector3 to = ToBt(origin + direction * length);
    world_->rayTest(from, to, callback);
    if (!callback.found)
        return false;
    hit = callback.best;
    hit.distance *= length;
    hit.point = origin + direction * hit.distance;
    return true;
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
