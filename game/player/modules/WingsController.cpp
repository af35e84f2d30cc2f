/*
 * Exposes the six direction settings to the data and ends their rhythms together or all but one.
 * Both methods go through ForEach, so a new direction has to be added to its list too.
 */
#include "game/player/modules/WingsController.h"

#include "engine/data/Field.h"

namespace game {

void WingsController::Describe(engine::TypeBuilder<WingsController>& t) {
    engine::Field(t, "upWingsAnimationSettings", &WingsController::upWingsAnimationSettings);
    engine::Field(t, "idleWingsAnimationSettings", &WingsController::idleWingsAnimationSettings);
    engine::Field(t, "leftWingsAnimationSettings", &WingsController::leftWingsAnimationSettings);
    engine::Field(t, "rightWingsAnimationSettings", &WingsController::rightWingsAnimationSettings);
    engine::Field(t, "frontWingsAnimationSettings", &WingsController::frontWingsAnimationSettings);
    engine::Field(t, "backWingsAnimationSettings", &WingsController::backWingsAnimationSettings);
}

// The kept setting is recognised by address, so pass a reference to one of the members; a copy
// would match none and all six would end.
void WingsController::DeactivateOther(const WingsAnimationSettings& keep) {
    ForEach([&](WingsAnimationSettings& s) {
        if (&s != &keep)
            s.End();
    });
}

void WingsController::DeactivateAll() {
    ForEach([](WingsAnimationSettings& s) { s.End(); });
}

}  // namespace game
