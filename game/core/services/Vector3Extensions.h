// Vector rotations about the axes and about a pivot, and dropping the vertical part.
#pragma once

#include "engine/math/Vector3.h"

namespace game::Vector3Extensions {

// Rotation about one axis by the standard rotation matrix; the angle in degrees.
engine::Vector3 RotateX(const engine::Vector3& v, float angle);
engine::Vector3 RotateY(const engine::Vector3& v, float angle);
engine::Vector3 RotateZ(const engine::Vector3& v, float angle);
// pivot + R * (point - pivot), R made from Euler angles in degrees (about z, then x, then y).
engine::Vector3 RotateAround(const engine::Vector3& point, const engine::Vector3& pivot,
                             const engine::Vector3& angles);
inline engine::Vector3 RemoveVertical(const engine::Vector3& v) {
    return {v.x, 0.0f, v.z};
}

}  // namespace game::Vector3Extensions
