/*
 * Independent helpers without shared state: a random draw scaled by frame time, a quadratic solved
 * for a line and a sphere, and an overlap found by sorting four end points by length.
 */
#include "game/core/services/MathHelper.h"

#include <array>
#include <cmath>

#include "engine/math/Random.h"

namespace game::MathHelper {

bool HitProbabilityPerMinute(float hitPerMinute, float deltaTime) {
    // At 30 hits a minute and a frame of 0.02 s the threshold is 0.5 * 0.02 = 0.01, about one
    // frame in a hundred.
    return engine::Random::value() <= hitPerMinute / 60.0f * deltaTime;
}

std::vector<engine::Vector3> LineCircleIntersection(const engine::Vector3& center, float radius,
                                                    const engine::Vector3& rayStart,
                                                    const engine::Vector3& rayEnd) {
    // Putting rayStart + d * t into the sphere's equation gives a*t^2 + b*t + c = 0. With the
    // centre at the origin, radius 5 and x running from -10 to 10: a = 400, b = -400, c = 75, root
    // = 200, so t is 0.25 and 0.75 and the points lie at x = -5 and 5.
    const engine::Vector3 d = rayEnd - rayStart;
    const engine::Vector3 f = rayStart - center;
    const float a = engine::Vector3::Dot(d, d);
    const float b = 2.0f * engine::Vector3::Dot(f, d);
    const float c = engine::Vector3::Dot(f, f) - radius * radius;
    const float disc = b * b - 4.0f * a * c;
    if (disc < 0.0f)
        return {};
    const float root = std::sqrt(disc);
    const float t1 = (-b - root) / (2.0f * a);
    const float t2 = (-b + root) / (2.0f * a);
    if (t1 == t2)
        return {rayStart + d * t1};
    return {rayStart + d * t1, rayStart + d * t2};
}

bool GetParallelIntersection(const engine::Vector3& begin1, const engine::Vector3& end1,
                             const engine::Vector3& begin2, const engine::Vector3& end2,
                             engine::Vector3& begin, engine::Vector3& end) {
    const std::array<engine::Vector3, 4> points{begin1, end1, begin2, end2};
    std::array<float, 4> lengths{};
    for (size_t i = 0; i < 4; ++i)
        lengths[i] = points[i].magnitude();
    std::array<bool, 4> taken{};
    // The index of the shortest point not yet taken (the first on ties).
    auto takeSmallest = [&]() {
        // 4 stands for no choice yet; with three calls on four points a free one is always left.
        size_t best = 4;
        for (size_t i = 0; i < 4; ++i)
            if (!taken[i] && (best == 4 || lengths[i] < lengths[best]))
                best = i;
        taken[best] = true;
        return best;
    };
    // If the two nearest points belong to one segment, it ends before the other begins. For 1..5
    // and 3..8 on an axis the order is 1, 3, 5, 8: the nearest two come from different segments,
    // and the overlap runs from the second to the third, 3..5.
    const size_t first = takeSmallest();
    const size_t second = takeSmallest();
    // Points 0 and 1 make the first segment, 2 and 3 the second.
    if (first / 2 == second / 2) {
        begin = engine::Vector3::zero;
        end = engine::Vector3::zero;
        return false;
    }
    const size_t third = takeSmallest();
    begin = points[second];
    end = points[third];
    return true;
}

}  // namespace game::MathHelper
