// Rays through one world, tested exactly: the broadphase hands over the collision objects whose boxes the
// ray crosses, and each of their colliders is met analytically (boxes, spheres, capsules; triangle meshes
// through Bullet's triangle test). Bullet's own ray test meets convex shapes by an iterative cast whose
// error grows with the shape, centimetres on a street-sized ground box and a miss on a kilometres-wide one.
//
// A ray that starts inside (or on) a primitive passes through it, as every query of the engine does.
#pragma once

#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>

#include <type_traits>

#include "engine/physics/internal/Records.h"

namespace engine::physics_internal {

// Where a ray along a unit direction first enters the primitive, in the primitive's own frame: the
// distance and the outward normal. False when it misses within maxDistance or starts inside.
bool RayEntersBox(const btVector3& origin, const btVector3& direction, float maxDistance,
                  const btVector3& halfExtents, float& distance, btVector3& normal);
bool RayEntersSphere(const btVector3& origin, const btVector3& direction, float maxDistance, float radius,
                     float& distance, btVector3& normal);
// A capsule along the axis (0, 1, 2) with the half height of its middle part.
bool RayEntersCapsule(const btVector3& origin, const btVector3& direction, float maxDistance, int axis,
                      float radius, float halfHeight, float& distance, btVector3& normal);

// One collider a ray meets: how far along it, the world normal, and the triangle for meshes (else -1).
struct RayContact {
    ColliderRec* rec = nullptr;
    float distance = 0.0f;
    btVector3 normal{0, 0, 0};
    int triangle = -1;
};

// Tests one collision object's colliders against the ray (from, unit direction, up to maxDistance) and
// hands each hit whose collider `accept` takes to `visit`, which returns the distance beyond which later
// hits do not matter (the nearest hit so far, or maxDistance when every hit counts).
template <typename Accept, typename Visit>
float RayThroughObject(const btCollisionObject& object, const btVector3& from, const btVector3& direction,
                       float maxDistance, Accept& accept, Visit& visit);

// Walks the ray through the broadphase; `pass` says which collision objects to look at.
template <typename Pass, typename Accept, typename Visit>
void WalkRay(btBroadphaseInterface& broadphase, const btVector3& from, const btVector3& direction,
             float length, Pass&& pass, Accept&& accept, Visit&& visit);

// ---- Implementation ---------------------------------------------------------------------------------------

namespace ray_detail {

// The hit of a primitive shape at a world pose; false for shapes without an exact test (meshes).
bool PrimitiveHit(const btCollisionShape& shape, const btTransform& pose, const btVector3& from,
                  const btVector3& direction, float maxDistance, bool& tested, float& distance,
                  btVector3& normal);

// A triangle mesh through Bullet: the nearest front face within maxDistance.
bool MeshHit(const btCollisionObject& object, const btCollisionShape& shape, const btTransform& pose,
             const btVector3& from, const btVector3& direction, float maxDistance, float& distance,
             btVector3& normal, int& triangle);

}  // namespace ray_detail

template <typename Accept, typename Visit>
float RayThroughShape(const btCollisionObject& object, const btCollisionShape& shape, const btTransform& pose,
                      ColliderRec* rec, const btVector3& from, const btVector3& direction, float maxDistance,
                      Accept& accept, Visit& visit) {
    if (!rec || !accept(*rec))
        return maxDistance;
    RayContact contact;
    contact.rec = rec;
    bool tested = false;
    bool hit = ray_detail::PrimitiveHit(shape, pose, from, direction, maxDistance, tested, contact.distance,
                                        contact.normal);
    if (!tested)
        hit = ray_detail::MeshHit(object, shape, pose, from, direction, maxDistance, contact.distance,
                                  contact.normal, contact.triangle);
    return hit ? visit(contact) : maxDistance;
}

template <typename Accept, typename Visit>
float RayThroughObject(const btCollisionObject& object, const btVector3& from, const btVector3& direction,
                       float maxDistance, Accept& accept, Visit& visit) {
    const btCollisionShape* shape = object.getCollisionShape();
    if (!shape)
        return maxDistance;
    const btTransform& pose = object.getWorldTransform();
    if (shape->isCompound()) {
        const auto* compound = static_cast<const btCompoundShape*>(shape);
        for (int i = 0; i < compound->getNumChildShapes() && maxDistance > 0.0f; ++i) {
            const btCollisionShape* child = compound->getChildShape(i);
            maxDistance = RayThroughShape(object, *child, pose * compound->getChildTransform(i),
                                          static_cast<ColliderRec*>(child->getUserPointer()), from, direction,
                                          maxDistance, accept, visit);
        }
        return maxDistance;
    }
    return RayThroughShape(object, *shape, pose, static_cast<ColliderRec*>(shape->getUserPointer()), from,
                           direction, maxDistance, accept, visit);
}

template <typename Pass, typename Accept, typename Visit>
void WalkRay(btBroadphaseInterface& broadphase, const btVector3& from, const btVector3& direction,
             float length, Pass&& pass, Accept&& accept, Visit&& visit) {
    struct Walker : btBroadphaseRayCallback {
        std::remove_reference_t<Pass>* pass;
        std::remove_reference_t<Accept>* accept;
        std::remove_reference_t<Visit>* visit;
        btVector3 from, direction;
        float reach;
        bool process(const btBroadphaseProxy* proxy) override {
            if (reach <= 0.0f)
                return false;
            const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
            if ((*pass)(*object))
                reach = RayThroughObject(*object, from, direction, reach, *accept, *visit);
            return true;
        }
    } walker;
    walker.pass = &pass;
    walker.accept = &accept;
    walker.visit = &visit;
    walker.from = from;
    walker.direction = direction;
    walker.reach = length;
    for (int i = 0; i < 3; ++i) {
        walker.m_rayDirectionInverse[i] =
            direction[i] == 0.0f ? btScalar(BT_LARGE_FLOAT) : 1.0f / direction[i];
        walker.m_signs[i] = walker.m_rayDirectionInverse[i] < 0.0f ? 1u : 0u;
    }
    walker.m_lambda_max = length;
    broadphase.rayTest(from, from + direction * length, walker);
}

}  // namespace engine::physics_internal
