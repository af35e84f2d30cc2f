// FloatRange: a closed interval of floats, usually set in the editor, with a uniform random pick.
// MinMaxRangeAttribute bounds such a field in the editor and has no behaviour at run time.
#pragma once

#include "engine/data/Field.h"
#include "engine/math/Random.h"

namespace game {

struct FloatRange {
    FloatRange() = default;
    FloatRange(float min, float max) : Min(min), Max(max) {}

    bool IsInRange(float value) const { return Min <= value && value <= Max; }
    // Both ends included.
    float GetRandomValue() const { return engine::Random::Range(Min, Max); }

    static void Describe(engine::TypeBuilder<FloatRange>& t) {
        engine::Field(t, "Min", &FloatRange::Min);
        engine::Field(t, "Max", &FloatRange::Max);
    }

    float Min = 0.0f;
    float Max = 0.0f;
};

struct MinMaxRangeAttribute {
    float minLimit = 0.0f;
    float maxLimit = 0.0f;
};

}  // namespace game
