// AbstractVehicleDriver: the base of the drivers that seat a character in a vehicle, one per vehicle kind.
// So far it holds what the player's controller and the character modes call: whether the driver runs,
// starting and stopping it, and the event raised before a character is seated. The handle sensor, the
// vehicle hub and the phases of getting in and out come with the vehicles; until then no driver can start.
#pragma once

#include "engine/core/Behaviour.h"
#include "game/core/services/Event.h"
#include "game/vehicles/hub/VehicleType.h"

namespace game {

class VehicleComponents;

class AbstractVehicleDriver : public engine::MonoBehaviour {
public:
    // Raised just before an entry seats the character.
    Event<> BeforeRun;
    // Raised at the end of a successful start of entering a vehicle.
    Event<> AfterRun;
    // Raised when the character has left its vehicle and stands on foot again.
    Event<> AfterStop;

    // The kind of vehicle this driver handles.
    virtual VehicleType DriverType() const = 0;
    // Whether an entry could start now (a handle of this driver's kind is within reach).
    virtual bool Runnable(bool useTargetTrigger) {
        (void)useTargetTrigger;
        return false;
    }
    // Starts entering the vehicle whose handle the character touches; nothing unless Runnable.
    virtual void Run(bool onlyThrowOutDriver, bool useTargetTrigger, bool isPassenger);
    // From the moment an entry starts until the character has left.
    virtual bool Running() { return running; }
    // Gets the character out.
    virtual void Stop() {}
    // The vehicle this character last entered (kept after leaving).
    VehicleComponents* Vehicle() const { return vehicleComponents.get(); }
    // Throws this character out of its vehicle (the vehicle hub calls it for its driver).
    virtual void HandleKickOutOffVehicle(bool relocateCharacter, bool relocateForward) {
        (void)relocateCharacter;
        (void)relocateForward;
    }

protected:
    // Runtime state
    engine::Ref<VehicleComponents> vehicleComponents;
    bool running = false;
    bool onlyThrowOutDriver = false;
    bool isPassenger = false;
};

}  // namespace game
