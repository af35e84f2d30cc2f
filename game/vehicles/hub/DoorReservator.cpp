/*
 * Gives the door to the first character that asks and refuses every later request, even the
 * holder's own, until it is free again.
 */
#include "game/vehicles/hub/DoorReservator.h"

namespace game {

bool DoorReservator::Reserve(engine::Transform* newReservator) {
    if (Reserved() || !newReservator)
        return false;
    reservator = newReservator;
    return true;
}

bool DoorReservator::ReleaseReservation(engine::Transform* holder) {
    if (!Reserved() || reservator.get() != holder)
        return false;
    reservator = nullptr;
    return true;
}

}  // namespace game
