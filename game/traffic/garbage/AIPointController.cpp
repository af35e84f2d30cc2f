/*
 * Binds the four approach transforms to data fields by name; the reservation flag is not bound, so
 * it starts out false.
 */
#include "game/traffic/garbage/AIPointController.h"

#include "engine/data/Field.h"

namespace game {

void AIPointController::Describe(engine::TypeBuilder<AIPointController>& t) {
    engine::Field(t, "virtualBack", &AIPointController::virtualBack);
    engine::Field(t, "virtualLeft", &AIPointController::virtualLeft);
    engine::Field(t, "virtualRight", &AIPointController::virtualRight);
    engine::Field(t, "finish", &AIPointController::finish);
}

}  // namespace game
