#include "engine/data/ScalarCodecs.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace engine {

bool ReadNumber(const Json& data, double& out) {
    if (data.is_number()) {
        out = data.get<double>();
        return true;
    }
    if (data.is_string()) {
        const auto& s = data.get_ref<const std::string&>();
        if (s == "Infinity") {
            out = std::numeric_limits<double>::infinity();
        } else if (s == "-Infinity") {
            out = -std::numeric_limits<double>::infinity();
        } else if (s == "NaN") {
            out = std::numeric_limits<double>::quiet_NaN();
        } else {
            return false;
        }
        return true;
    }
    return false;
}

Json WriteNumber(double value) {
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value > 0 ? "Infinity" : "-Infinity";
    return value;
}

Json WriteNumber(float value) {
    if (!std::isfinite(value))
        return WriteNumber(static_cast<double>(value));
    char text[32];
    auto result = std::to_chars(text, text + sizeof(text), value);
    *result.ptr = '\0';
    return std::strtod(text, nullptr);
}

bool ReadFloat(const Json& data, float& out, ReadContext& context) {
    double d;
    if (!ReadNumber(data, d)) {
        context.Expected("a number", data);
        return false;
    }
    if (!FitsFloat(d)) {
        FloatOutOfRange(d, context);
        return false;
    }
    out = static_cast<float>(d);
    return true;
}

void FloatOutOfRange(double d, ReadContext& context) {
    char text[40];
    std::snprintf(text, sizeof text, "%g", d);
    context.Error(std::string(text) + " is out of the range of a float (about -3.4e38 to 3.4e38)");
}

}  // namespace engine
