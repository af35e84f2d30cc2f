/*
 * Binds the stand's two camera transforms to the names used for them in data.
 */
#include "game/ui/clothes/DressStand.h"

#include "engine/data/Field.h"

namespace game {

void DressStand::Describe(engine::TypeBuilder<DressStand>& t) {
    engine::Field(t, "wholeBodyCameraPosition", &DressStand::wholeBodyCameraPosition);
    engine::Field(t, "headCameraPosition", &DressStand::headCameraPosition);
}

}  // namespace game
