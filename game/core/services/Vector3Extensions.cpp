/*
 * Turns vectors with plain sine and cosine for a single axis, and with a quaternion for a turn
 * about a pivot.
 */
#include "game/core/services/Vector3Extensions.h"

#include <cmath>

#include "engine/math/Quaternion.h"

namespace game::Vector3Extensions {

namespace {
// Pi / 180, since std::cos and std::sin take radians.
constexpr float kDegToRad = 0.017453292f;
}

engine::Vector3 RotateX(const engine::Vector3& v, float angle) {
    const float a = angle * kDegToRad, c = std::cos(a), s = std::sin(a);
    return {v.x, v.y * c - v.z * s, v.y * s + v.z * c};
}

engine::Vector3 RotateY(const engine::Vector3& v, float angle) {
    const float a = angle * kDegToRad, c = std::cos(a), s = std::sin(a);
    // The minus sits on the x term here: 90 degrees turns (0, 0, 1) into (1, 0, 0).
    return {v.x * c + v.z * s, v.y, -v.x * s + v.z * c};
}

engine::Vector3 RotateZ(const engine::Vector3& v, float angle) {
    const float a = angle * kDegToRad, c = std::cos(a), s = std::sin(a);
    return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}

engine::Vector3 RotateAround(const engine::Vector3& point, const engine::Vector3& pivot,
                             const engine::Vector3& angles) {
    // Working on the offset keeps the pivot itself fixed.
    return pivot + engine::Quaternion::Euler(angles) * (point - pivot);
}

}  // namespace game::Vector3Extensions
