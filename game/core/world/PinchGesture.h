// How far two fingers came together in this frame: their previous distance minus their current one.
#pragma once

#include "engine/input/Touch.h"

namespace game {

inline float PinchDelta(const engine::Touch& a, const engine::Touch& b) {
    const engine::Vector2 previousA = a.position - a.deltaPosition;
    const engine::Vector2 previousB = b.position - b.deltaPosition;
    return (previousA - previousB).magnitude() - (a.position - b.position).magnitude();
}

}  // namespace game
