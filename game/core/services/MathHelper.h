// Geometric tests for the traffic and spawn code and a per-frame chance for events that should happen a
// given number of times a minute.
#pragma once

#include <vector>

#include "engine/math/Vector3.h"

namespace game::MathHelper {

// A uniform random value in [0, 1] is at most hitPerMinute / 60 * deltaTime.
bool HitProbabilityPerMinute(float hitPerMinute, float deltaTime);

// Where the infinite line through rayStart and rayEnd meets the sphere: no point (empty), one point when
// it touches, else two in the order of the line parameter.
std::vector<engine::Vector3> LineCircleIntersection(const engine::Vector3& center, float radius,
                                                    const engine::Vector3& rayStart,
                                                    const engine::Vector3& rayEnd);

// The overlap of two segments on one line, ordering the points by their distance from the origin; false
// (and zero outputs) when they do not overlap.
bool GetParallelIntersection(const engine::Vector3& begin1, const engine::Vector3& end1,
                             const engine::Vector3& begin2, const engine::Vector3& end2,
                             engine::Vector3& begin, engine::Vector3& end);

}  // namespace game::MathHelper
