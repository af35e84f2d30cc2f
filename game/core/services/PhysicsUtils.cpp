/*
 * Every test comes down to one sphere query whose hits are only counted. The search for a free
 * spot tries rings of growing distance around the pivot and returns the first point with a count
 * of zero.
 */
#include "game/core/services/PhysicsUtils.h"

#include <algorithm>
#include <array>

#include "engine/physics/Physics.h"
#include "game/core/services/Vector3Extensions.h"

namespace game::PhysicsUtils {

namespace {
std::array<engine::Collider*, 40>& Buffer() {
    static std::array<engine::Collider*, 40> buffer{};
    return buffer;
}
}  // namespace

int GetNumberOfObjectsInRadius(const engine::Vector3& position, float radius, int layerMask) {
    // The buffer only gives the query room to write; the colliders in it are not read here.
    return engine::Physics::OverlapSphereNonAlloc(position, radius, Buffer(), layerMask,
                                                  engine::QueryTriggerInteraction::Ignore);
}

bool IsValidPosition(const engine::Vector3& position, float radius, int layerMask) {
    return GetNumberOfObjectsInRadius(position, radius, layerMask) == 0;
}

engine::Vector3 GetValidSpherePosition(const engine::Vector3& pivot, const engine::Vector3& forward,
                                       float sphereRadius, float startDistance, float maxDistance,
                                       float scanAngle, int layerMask,
                                       std::vector<engine::Vector3>* checkedPositions) {
    if (maxDistance <= 0.0f)
        return pivot;
    // With start 2 and maximum 5 the rings lie at 2, 3 and 4. A start at or above the maximum
    // leaves no ring, and the pivot is returned.
    const float limit = std::max(startDistance, maxDistance);
    const float step = scanAngle > 0.0f ? scanAngle : 30.0f;
    for (float distance = startDistance; distance < limit; distance += 1.0f) {
        engine::Vector3 point = pivot + forward * distance;
        float turned = 0.0f;
        // Each turn starts from the previous point, about the y axis. A step of 100 tests 0, 100,
        // 200 and 300 degrees; a step of 360 or more tests only the point ahead.
        do {
            if (checkedPositions)
                checkedPositions->push_back(point);
            if (IsValidPosition(point, sphereRadius, layerMask))
                return point;
            point = RotatePointAroundPivot(point, pivot, {0.0f, step, 0.0f});
            turned += step;
        } while (turned < 360.0f);
    }
    // Returned without a test of its own, so this result alone does not show that the pivot is
    // free.
    return pivot;
}

engine::Vector3 RotatePointAroundPivot(const engine::Vector3& point, const engine::Vector3& pivot,
                                       const engine::Vector3& angles) {
    return Vector3Extensions::RotateAround(point, pivot, angles);
}

}  // namespace game::PhysicsUtils
