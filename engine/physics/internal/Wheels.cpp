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
