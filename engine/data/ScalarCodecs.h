// Codecs of the plain values: bools, whole numbers of any integer type, floats and strings.
#pragma once

#include <cmath>
#include <limits>
#include <string>
#include <type_traits>

#include "engine/data/ReadContext.h"
#include "engine/data/ValueCodec.h"

namespace engine {

// Numbers in data: JSON numbers, and the strings "Infinity", "-Infinity" and "NaN" for what JSON lacks.
bool ReadNumber(const Json& data, double& out);
// The shortest text that reads back as the same float (0.1f is written 0.1, not 0.10000000149011612).
Json WriteNumber(float value);
Json WriteNumber(double value);
// Reads a float of data at the context's location; false (reported) for anything but a number and for a
// finite number beyond a float's range.
bool ReadFloat(const Json& data, float& out, ReadContext& context);
// True when a float can hold d: the infinities and NaN, and finite numbers up to the largest float.
inline bool FitsFloat(double d) {
    return !std::isfinite(d) || std::fabs(d) <= static_cast<double>(std::numeric_limits<float>::max());
}
// Reports a number too large for a float at the context's location.
void FloatOutOfRange(double d, ReadContext& context);

class BoolCodec : public TypedCodec<bool> {
public:
    std::string Expected() const override { return "true or false"; }
    void ReadValue(const Json& data, bool& value, ReadContext& context) const override {
        if (data.is_boolean()) {
            value = data.get<bool>();
        } else {
            context.Expected(Expected(), data);
        }
    }
    Json WriteValue(const bool& value, WriteContext&) const override { return value; }
};

template <typename V>
class IntegerCodec : public TypedCodec<V> {
public:
    std::string Expected() const override { return "a whole number"; }
    void ReadValue(const Json& data, V& value, ReadContext& context) const override {
        if (data.is_number_unsigned()) {
            auto n = data.get<unsigned long long>();
            if (n > static_cast<unsigned long long>(std::numeric_limits<V>::max()))
                return OutOfRange(data, context);
            value = static_cast<V>(n);
        } else if (data.is_number_integer()) {
            auto n = data.get<long long>();
            if constexpr (std::is_unsigned_v<V>) {
                if (n < 0 || static_cast<unsigned long long>(n) > std::numeric_limits<V>::max())
                    return OutOfRange(data, context);
            } else {
                if (n < static_cast<long long>(std::numeric_limits<V>::min()) ||
                    n > static_cast<long long>(std::numeric_limits<V>::max()))
                    return OutOfRange(data, context);
            }
            value = static_cast<V>(n);
        } else if (data.is_number_float()) {
            // 2.0 is a whole number too.
            double d = data.get<double>();
            if (!(d > -9.0e18 && d < 9.0e18) || d != std::trunc(d))
                return context.Expected(Expected(), data);
            ReadValue(Json(static_cast<long long>(d)), value, context);
        } else {
            context.Expected(Expected(), data);
        }
    }
    Json WriteValue(const V& value, WriteContext&) const override { return value; }

private:
    static void OutOfRange(const Json& data, ReadContext& context) {
        context.Error(data.dump() + " is out of range (" + std::to_string(std::numeric_limits<V>::min()) +
                      " to " + std::to_string(std::numeric_limits<V>::max()) + ")");
    }
};

template <typename V>
class FloatCodec : public TypedCodec<V> {
public:
    std::string Expected() const override { return "a number"; }
    void ReadValue(const Json& data, V& value, ReadContext& context) const override {
        double d;
        if (ReadNumber(data, d)) {
            if constexpr (std::is_same_v<V, float>) {
                if (!FitsFloat(d))
                    return FloatOutOfRange(d, context);
            }
            value = static_cast<V>(d);
        } else {
            context.Expected(Expected(), data);
        }
    }
    Json WriteValue(const V& value, WriteContext&) const override { return WriteNumber(value); }
};

class StringCodec : public TypedCodec<std::string> {
public:
    std::string Expected() const override { return "a string"; }
    void ReadValue(const Json& data, std::string& value, ReadContext& context) const override {
        if (data.is_string()) {
            value = data.get<std::string>();
        } else {
            context.Expected(Expected(), data);
        }
    }
    Json WriteValue(const std::string& value, WriteContext&) const override { return value; }
};

}  // namespace engine
