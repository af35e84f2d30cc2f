// PlayerNavigator: walks the player along the navigation mesh to a sensed car's handle. So far only what
// the player's controller calls; the walk comes with the car sensor and the walker, until then it never
// starts. The component is enabled only during a walk (the player's template has it off).
#pragma once

#include "engine/core/Behaviour.h"
#include "game/core/services/Event.h"

namespace game {

class PlayerNavigator : public engine::MonoBehaviour {
public:
    // Raised when the walk reached the handle or ran out of time.
    Event<> OnReachTargetHandle;

    // Walks to the driver's handle of the car that the car sensor senses; nothing without one.
    virtual void NavigateToVehicle() {}
    // Ends the walk; without force not during its first 0.5 s.
    virtual void Interrupt(bool force) { (void)force; }
    virtual bool Navigating() { return false; }
};

}  // namespace game
