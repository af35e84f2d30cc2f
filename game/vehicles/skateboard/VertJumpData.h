#pragma once

#include "engine/math/Vector3.h"

namespace game {

// How a jump off a ramp goes: straight up the wall (a vert jump, along jumpDirection, the velocity's part
// across the wall removed) or an ordinary ollie.
struct VertJumpData {
    bool isVertJump = false;
    engine::Vector3 vertNormal;
    engine::Vector3 jumpDirection;
    bool isCorner = false;
};

}  // namespace game
