// DoorReservator: one usable door of a vehicle, held by one character at a time. A holder that has been
// destroyed counts as none, so the next character can take the door.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Transform.h"

namespace game {

class DoorReservator : public engine::MonoBehaviour {
public:
    // Takes the door for the character when nobody holds it.
    bool Reserve(engine::Transform* reservator);
    // Frees the door; only its holder can.
    bool ReleaseReservation(engine::Transform* reservator);
    bool Reserved() const { return static_cast<bool>(reservator); }
    engine::Transform* Reservator() const { return reservator.get(); }

    static void Describe(engine::TypeBuilder<DoorReservator>&) {}

private:
    // Runtime state
    engine::Ref<engine::Transform> reservator;
};

}  // namespace game
