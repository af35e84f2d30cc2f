// RopePullCurve: the designer's curve from the distance between the rope's hand end and a pulled person
// (metres, at most 40) to the distance at which the pull stops.
#pragma once

#include "engine/core/TypeRegistry.h"
#include "engine/data/ScriptableObject.h"
#include "engine/math/AnimationCurve.h"

namespace game {

class RopePullCurve : public engine::ScriptableObject {
public:
    engine::AnimationCurve humanCurve;

    static void Describe(engine::TypeBuilder<RopePullCurve>& t);
};

}  // namespace game
