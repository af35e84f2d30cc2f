// RampData: the shape of one kind of skatepark ramp, in the ramp's own frame: the outward normal of the
// vertical wall at its top, a point on its coping, the lowest height at which a launch counts as a vert jump
// and whether it is a corner piece (whose vert jumps get no extra push).
#pragma once

#include "engine/core/TypeRegistry.h"
#include "engine/data/ScriptableObject.h"
#include "engine/math/Vector3.h"

namespace game {

class RampData : public engine::ScriptableObject {
public:
    engine::Vector3 vertNormal;
    engine::Vector3 copingPosition;
    float minVertY = 0.0f;
    bool isCorner = false;
    bool drawGizmo = false;

    static void Describe(engine::TypeBuilder<RampData>& t);
};

}  // namespace game
