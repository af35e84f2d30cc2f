// VertRamp: marks a skatepark ramp's collider with its shape (a RampData asset) and answers in world space
// where its coping and wall normal are and how high a ramp-local height lies.
#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"
#include "game/vehicles/skateboard/RampData.h"

namespace game {

class VertRamp : public engine::MonoBehaviour {
public:
    engine::Ref<RampData> rampData;

    engine::Vector3 TranslateCopingPosition() const;
    engine::Vector3 TranslateVertNormal() const;
    engine::Vector3 TranslateMinVertPoint() const;
    float TranslateMinVertY() const { return TranslateMinVertPoint().y; }
    // The world height of the ramp-local point (0, y, 0).
    float TranslateVertY(float y) const;
    bool IsCorner() const { return rampData && rampData->isCorner; }

    static void Describe(engine::TypeBuilder<VertRamp>& t);
};

}  // namespace game
