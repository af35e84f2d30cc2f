// Sphere-overlap tests for free positions and a search for a free spot near a pivot. The overlap queries
// share one buffer of 40 colliders (not re-entrant; nothing calls back while it is used); trigger
// colliders never count.
#pragma once

#include <vector>

#include "engine/math/Vector3.h"

namespace game::PhysicsUtils {

// No non-trigger collider of the mask overlaps the sphere.
bool IsValidPosition(const engine::Vector3& position, float radius, int layerMask);
// Non-trigger colliders of the mask overlapping the sphere, at most 40.
int GetNumberOfObjectsInRadius(const engine::Vector3& position, float radius, int layerMask);
// From startDistance in front of the pivot outwards in steps of 1 (below max(startDistance, maxDistance)),
// each distance scanned around the pivot in steps of scanAngle degrees (30 when not above 0): the first
// free point, else the pivot. Every tested point is appended to checkedPositions when given.
engine::Vector3 GetValidSpherePosition(const engine::Vector3& pivot, const engine::Vector3& forward,
                                       float sphereRadius, float startDistance, float maxDistance,
                                       float scanAngle, int layerMask,
                                       std::vector<engine::Vector3>* checkedPositions = nullptr);
// pivot + R * (point - pivot), R made from Euler angles in degrees.
engine::Vector3 RotatePointAroundPivot(const engine::Vector3& point, const engine::Vector3& pivot,
                                       const engine::Vector3& angles);

}  // namespace game::PhysicsUtils
