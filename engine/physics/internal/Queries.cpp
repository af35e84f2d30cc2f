// Ray casts, shape casts and overlap tests against one world. Rays meet their colliders exactly (RayWalk.h).
//
// A cast does not report a collider it already overlaps at its start: a ray starting inside a collider
// passes through it, a shape cast leaves out what its shape overlaps at the start. The all-hits shape
// casts report those as hits at distance 0 with a zero point and a normal against the cast direction.
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/physics/internal/Convert.h"
#include "engine/physics/internal/RayWalk.h"
#include "engine/physics/internal/World.h"

namespace engine::physics_internal {
namespace {

bool ObjectMayPass(const btCollisionObject* object, const QueryFilter& filter) {
    SimObject* record = World::RecordOf(object);
    return record && filter.MayAccept(*record);
}

// The part of the cast that can meet anything: up to where it leaves the world's box.
float UsefulLength(btBroadphaseInterface& broadphase, const btVector3& from, const btVector3& dir,
                   float maxDistance, float inflate) {
    btVector3 lo, hi;
    broadphase.getBroadphaseAabb(lo, hi);
    btVector3 pad(inflate + 1.0f, inflate + 1.0f, inflate + 1.0f);
    lo -= pad;
    hi += pad;
    float enter = 0.0f;
    float exit = maxDistance;
    for (int axis = 0; axis < 3; ++axis) {
        float o = from[axis];
        float d = dir[axis];
        if (std::fabs(d) < 1e-12f) {
            if (o < lo[axis] || o > hi[axis])
                return 0.0f;
            continue;
        }
        float t0 = (lo[axis] - o) / d;
        float t1 = (hi[axis] - o) / d;
        if (t0 > t1)
            std::swap(t0, t1);
        enter = std::max(enter, t0);
        exit = std::min(exit, t1);
    }
    return exit >= enter ? exit : 0.0f;
}

}  // namespace

bool World::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance,
                    const QueryFilter& filter, std::vector<QueryHit>* all, QueryHit* closest) {
    btVector3 from = ToBt(origin);
    btVector3 dir = ToBt(direction);
    float length = UsefulLength(*broadphase_, from, dir, maxDistance, 0.0f);
    if (length <= 0.0f)
        return false;
    auto pass = [&](const btCollisionObject& object) { return ObjectMayPass(&object, filter); };
    auto accept = [&](const ColliderRec& rec) { return filter.Accepts(rec); };
    auto hitOf = [&](const RayContact& c) {
        QueryHit hit;
        hit.rec = c.rec;
        hit.distance = c.distance;
        hit.normal = ToEngine(c.normal);
        hit.point = origin + direction * c.distance;
        hit.triangle = c.rec->kind == ColliderGeometry::Kind::Mesh ? c.triangle : -1;
        return hit;
    };
    if (all) {
        size_t before = all->size();
        WalkRay(*broadphase_, from, dir, length, pass, accept, [&](const RayContact& c) {
            all->push_back(hitOf(c));
            return length;
        });
        return all->size() > before;
    }
    bool found = false;
    WalkRay(*broadphase_, from, dir, length, pass, accept, [&](const RayContact& c) {
        if (!found || c.distance < closest->distance) {
            found = true;
            *closest = hitOf(c);
        }
        return closest->distance;
    });
    return found;
}

bool World::Cast(const btConvexShape& shape, const Vector3& origin, const Quaternion& rotation,
                 const Vector3& direction, float maxDistance, const QueryFilter& filter,
                 std::vector<QueryHit>* all, QueryHit* closest) {
    std::vector<ColliderRec*> overlapped;
    Overlap(shape, origin, rotation, filter, overlapped, false);
    size_t before = all ? all->size() : 0;
    if (all) {
        for (ColliderRec* rec : overlapped) {
            QueryHit hit;
            hit.rec = rec;
            hit.normal = -direction;
            all->push_back(hit);
        }
    }
    btVector3 from = ToBt(origin);
    btVector3 dir = ToBt(direction);
    btVector3 lo, hi;
    shape.getAabb(btTransform::getIdentity(), lo, hi);
    float inflate = (hi - lo).length() * 0.5f;
    float length = UsefulLength(*broadphase_, from, dir, maxDistance, inflate);
    if (length <= 0.0f)
        return all && all->size() > before;

    struct Callback : btCollisionWorld::ConvexResultCallback {
        const QueryFilter* filter;
        const std::vector<ColliderRec*>* skip;
        std::vector<QueryHit>* out;
        bool all;
        float length;
        QueryHit best;
        bool found = false;
        bool needsCollision(btBroadphaseProxy* proxy) const override {
            return ObjectMayPass(static_cast<btCollisionObject*>(proxy->m_clientObject), *filter);
        }
        btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
            int part = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
            ColliderRec* rec = World::ColliderOf(r.m_hitCollisionObject, nullptr, part);
            if (!rec || !filter->Accepts(*rec) || std::find(skip->begin(), skip->end(), rec) != skip->end())
                return m_closestHitFraction;
            btVector3 normal = normalInWorldSpace ? r.m_hitNormalLocal
                                                  : r.m_hitCollisionObject->getWorldTransform().getBasis() *
                                                        r.m_hitNormalLocal;
            QueryHit hit;
            hit.rec = rec;
            hit.point = ToEngine(r.m_hitPointLocal);
            hit.normal = ToEngine(normal.normalized());
            hit.distance = r.m_hitFraction * length;
            hit.triangle = rec->kind == ColliderGeometry::Kind::Mesh ? part : -1;
            if (all) {
                out->push_back(hit);
                return m_closestHitFraction;
            }
            if (!found || r.m_hitFraction < m_closestHitFraction) {
                found = true;
                best = hit;
                m_closestHitFraction = r.m_hitFraction;
            }
            return m_closestHitFraction;
        }
    } callback;
    callback.filter = &filter;
    callback.skip = &overlapped;
    callback.out = all;
    callback.all = all != nullptr;
    callback.length = length;
    btQuaternion q = ToBt(rotation);
    world_->convexSweepTest(&shape, btTransform(q, from), btTransform(q, from + dir * length), callback);
    if (all)
        return all->size() > before;
    if (!callback.found)
        return false;
    *closest = callback.best;
    return true;
}

void World::Overlap(const btCollisionShape& shape, const Vector3& position, const Quaternion& rotation,
                    const QueryFilter& filter, std::vector<ColliderRec*>& out, bool any) {
    btCollisionObject probe;
    probe.setCollisionShape(const_cast<btCollisionShape*>(&shape));
    probe.setWorldTransform(ToBt(position, rotation));

    struct Callback : btCollisionWorld::ContactResultCallback {
        const btCollisionObject* probe;
        const QueryFilter* filter;
        std::vector<ColliderRec*>* out;
        bool any;
        bool done = false;
        bool needsCollision(btBroadphaseProxy* proxy) const override {
            auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
            return !done && object != probe && ObjectMayPass(object, *filter);
        }
        btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* w0, int, int index0,
                                 const btCollisionObjectWrapper* w1, int, int index1) override {
            if (point.getDistance() > 0.0f)
                return 0.0f;
            bool firstIsProbe = w0->getCollisionObject() == probe;
            const btCollisionObjectWrapper* other = firstIsProbe ? w1 : w0;
            int index = firstIsProbe ? index1 : index0;
            ColliderRec* rec = World::ColliderOfShape(other->getCollisionShape());
            if (!rec)
                rec = World::ColliderOf(other->getCollisionObject(), nullptr, index);
            if (!rec || !filter->Accepts(*rec))
                return 0.0f;
            if (std::find(out->begin(), out->end(), rec) == out->end())
                out->push_back(rec);
            if (any)
                done = true;
            return 0.0f;
        }
    } callback;
    callback.probe = &probe;
    callback.filter = &filter;
    callback.out = &out;
    callback.any = any;
    world_->contactTest(&probe, callback);
}

}  // namespace engine::physics_internal
