// The saved numbers are outside input (the store can be edited, or written by an older build): they are
// brought into their valid ranges when a record loads, and the sums that grow them stop at the ends of
// the int range instead of overflowing.
#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

namespace game {

// a + b, held within the int range.
constexpr int SaturatingAdd(int a, int b) {
    const long long sum = static_cast<long long>(a) + b;
    return static_cast<int>(
        std::clamp<long long>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// a - b, held within the int range.
constexpr int SaturatingSubtract(int a, int b) {
    const long long difference = static_cast<long long>(a) - b;
    return static_cast<int>(
        std::clamp<long long>(difference, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// A count that cannot be negative (money, ammunition, experience).
constexpr int NotNegative(int value) {
    return std::max(value, 0);
}

// A saved setting that is a finite number, else fallback.
inline float SavedFinite(float value, float fallback) {
    return std::isfinite(value) ? value : fallback;
}

// value within [low, high]; a value that is not a number gives fallback.
inline float SavedWithin(float value, float low, float high, float fallback) {
    return std::isnan(value) ? fallback : std::clamp(value, low, high);
}

}  // namespace game
