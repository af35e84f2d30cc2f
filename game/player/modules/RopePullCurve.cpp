/*
 * Registers the curve as a named field on top of the scriptable object base.
 */
#include "game/player/modules/RopePullCurve.h"

#include "engine/data/Field.h"

namespace game {

void RopePullCurve::Describe(engine::TypeBuilder<RopePullCurve>& t) {
    t.Base<engine::ScriptableObject>();
    engine::Field(t, "humanCurve", &RopePullCurve::humanCurve);
}

}  // namespace game
