/*
 * Formats floats and vectors as short decimal text, rounding first and then cutting what the value
 * does not need.
 */
#include "tools/lookgen/Numbers.h"

#include <cmath>
#include <cstdio>

namespace lookgen {

std::string Number(float value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    const double rounded = std::round(static_cast<double>(value) * scale) / scale;
    char text[48];
    // A small negative such as -0.0004 rounds to minus zero at three decimals; the test swaps in
    // plain zero so that "-0" is not written.
    std::snprintf(text, sizeof text, "%.*f", decimals, rounded == 0.0 ? 0.0 : rounded);
    std::string s = text;
    // The decimal point stops this loop, so decimals must be at least 1: 10.000 becomes "10." and
    // then "10".
    while (s.back() == '0')
        s.pop_back();
    if (s.back() == '.')
        s.pop_back();
    return s;
}

std::string List(const engine::Vector3& v, int decimals) {
    return "[" + Number(v.x, decimals) + ", " + Number(v.y, decimals) + ", " + Number(v.z, decimals) + "]";
}

}  // namespace lookgen
