// The wheels of one world: registration, the step that runs them before the simulation, and their ray.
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
    WalkRay(*broadphase_, ToBt(origin), ToBt(direction), length, pass, accept, [&](const RayContact& c) {
        if (!found || c.distance < hit.distance) {
            found = true;
            hit.rec = c.rec;
            hit.distance = c.distance;
            hit.normal = ToEngine(c.normal);
        }
        return hit.distance;
    });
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
