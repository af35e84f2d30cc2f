#include "engine/physics/internal/RayWalk.h"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <btBulletCollisionCommon.h>

#include <cmath>
#include <limits>

namespace engine::physics_internal {

bool RayEntersBox(const btVector3& origin, const btVector3& direction, float maxDistance,
                  const btVector3& halfExtents, float& distance, btVector3& normal) {
    if (std::fabs(origin.x()) <= halfExtents.x() && std::fabs(origin.y()) <= halfExtents.y() &&
        std::fabs(origin.z()) <= halfExtents.z())
        return false;
    float enter = -std::numeric_limits<float>::infinity();
    float exit = std::numeric_limits<float>::infinity();
    int enterAxis = -1;
    for (int axis = 0; axis < 3; ++axis) {
        const float o = origin[axis];
        const float d = direction[axis];
        const float h = halfExtents[axis];
        if (std::fabs(d) < 1e-12f) {
            if (std::fabs(o) > h)
                return false;
            continue;
        }
        const float t0 = (-h - o) / d;
        const float t1 = (h - o) / d;
        const float near = std::fmin(t0, t1);
        if (near > enter) {
            enter = near;
            enterAxis = axis;
        }
        exit = std::fmin(exit, std::fmax(t0, t1));
    }
    if (enterAxis < 0 || enter > exit || enter < 0.0f || enter > maxDistance)
        return false;
    distance = enter;
    normal.setZero();
    normal[enterAxis] = direction[enterAxis] > 0.0f ? -1.0f : 1.0f;
    return true;
}

bool RayEntersSphere(const btVector3& origin, const btVector3& direction, float maxDistance, float radius,
                     float& distance, btVector3& normal) {
    const float c = origin.length2() - radius * radius;
    const float b = origin.dot(direction);
    if (c <= 0.0f || b >= 0.0f)
        return false;
    const float discriminant = b * b - c;
    if (discriminant < 0.0f)
        return false;
    const float t = -b - std::sqrt(discriminant);
    if (t < 0.0f || t > maxDistance)
        return false;
    distance = t;
    normal = (origin + direction * t).normalized();
    return true;
}

bool RayEntersCapsule(const btVector3& origin, const btVector3& direction, float maxDistance, int axis,
                      float radius, float halfHeight, float& distance, btVector3& normal) {
    btVector3 along(0, 0, 0);
    along[axis] = 1.0f;
    const float oAxis = origin[axis];
    const float spine = std::fmax(-halfHeight, std::fmin(halfHeight, oAxis));
    if ((origin - along * spine).length2() <= radius * radius)
        return false;
    bool found = false;
    float best = maxDistance;
    // The side of the middle part.
    const btVector3 oSide = origin - along * oAxis;
    const btVector3 dSide = direction - along * direction[axis];
    const float a = dSide.length2();
    if (a > 1e-12f) {
        const float b = oSide.dot(dSide);
        const float c = oSide.length2() - radius * radius;
        const float discriminant = b * b - a * c;
        if (c > 0.0f && b < 0.0f && discriminant >= 0.0f) {
            const float t = (-b - std::sqrt(discriminant)) / a;
            const float height = oAxis + direction[axis] * t;
            if (t >= 0.0f && t <= best && std::fabs(height) <= halfHeight) {
                found = true;
                best = t;
                normal = (oSide + dSide * t).normalized();
            }
        }
    }
    // The two end spheres.
    for (float side : {-1.0f, 1.0f}) {
        const btVector3 center = along * (side * halfHeight);
        float t;
        btVector3 n;
        if (RayEntersSphere(origin - center, direction, best, radius, t, n)) {
            found = true;
            best = t;
            normal = n;
        }
    }
    if (found)
        distance = best;
    return found;
}

namespace ray_detail {

bool PrimitiveHit(const btCollisionShape& shape, const btTransform& pose, const btVector3& from,
                  const btVector3& direction, float maxDistance, bool& tested, float& distance,
                  btVector3& normal) {
    tested = true;
    const int type = shape.getShapeType();
    if (type == EMPTY_SHAPE_PROXYTYPE)
        return false;
    if (type != BOX_SHAPE_PROXYTYPE && type != SPHERE_SHAPE_PROXYTYPE && type != CAPSULE_SHAPE_PROXYTYPE) {
        tested = false;
        return false;
    }
    const btMatrix3x3& basis = pose.getBasis();
    const btVector3 origin = (from - pose.getOrigin()) * basis;  // into the shape's frame
    const btVector3 localDirection = direction * basis;
    btVector3 localNormal;
    bool hit = false;
    if (type == BOX_SHAPE_PROXYTYPE) {
        const auto& box = static_cast<const btBoxShape&>(shape);
        hit = RayEntersBox(origin, localDirection, maxDistance, box.getHalfExtentsWithMargin(), distance,
                           localNormal);
    } else if (type == SPHERE_SHAPE_PROXYTYPE) {
        const auto& sphere = static_cast<const btSphereShape&>(shape);
        hit = RayEntersSphere(origin, localDirection, maxDistance, sphere.getRadius(), distance, localNormal);
    } else {
        const auto& capsule = static_cast<const btCapsuleShape&>(shape);
        hit = RayEntersCapsule(origin, localDirection, maxDistance, capsule.getUpAxis(), capsule.getRadius(),
                               capsule.getHalfHeight(), distance, localNormal);
    }
    if (hit)
        normal = basis * localNormal;
    return hit;
}

bool MeshHit(const btCollisionObject& object, const btCollisionShape& shape, const btTransform& pose,
             const btVector3& from, const btVector3& direction, float maxDistance, float& distance,
             btVector3& normal, int& triangle) {
    struct Nearest : btCollisionWorld::RayResultCallback {
        btVector3 normal{0, 0, 0};
        int triangle = -1;
        bool found = false;
        btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
            if (found && r.m_hitFraction >= m_closestHitFraction)
                return m_closestHitFraction;
            found = true;
            m_closestHitFraction = r.m_hitFraction;
            m_collisionObject = r.m_collisionObject;
            normal = normalInWorldSpace
                         ? r.m_hitNormalLocal
                         : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
            triangle = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
            return m_closestHitFraction;
        }
    } nearest;
    nearest.m_flags |= btTriangleRaycastCallback::kF_FilterBackfaces;
    btTransform start = btTransform::getIdentity();
    start.setOrigin(from);
    btTransform end = btTransform::getIdentity();
    end.setOrigin(from + direction * maxDistance);
    btCollisionWorld::rayTestSingle(start, end, const_cast<btCollisionObject*>(&object), &shape, pose,
                                    nearest);
    if (!nearest.found)
        return false;
    distance = nearest.m_closestHitFraction * maxDistance;
    normal = nearest.normal.normalized();
    triangle = nearest.triangle;
    return true;
}

}  // namespace ray_detail

}  // namespace engine::physics_internal
