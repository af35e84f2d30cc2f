/*
 * Binds the fields of a ramp shape to the names its data uses, so renaming a string here breaks
 * assets that store it.
 */
#include "game/vehicles/skateboard/RampData.h"

#include "engine/data/Field.h"

namespace game {

void RampData::Describe(engine::TypeBuilder<RampData>& t) {
    engine::Field(t, "vertNormal", &RampData::vertNormal);
    engine::Field(t, "copingPosition", &RampData::copingPosition);
    engine::Field(t, "minVertY", &RampData::minVertY);
    engine::Field(t, "isCorner", &RampData::isCorner);
    engine::Field(t, "drawGizmo", &RampData::drawGizmo);
}

}  // namespace game
