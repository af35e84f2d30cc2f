// CharactersInVehicle: kills whoever sits in a vehicle: its driver and passenger, thrown out beside the
// vehicle first, and also a character parented to a seat that the hub does not list (one still walking to
// the handle already belongs to the seat). Added at run time by the vehicle's damage component; the
// explosion uses the same rules through the static forms.
#pragma once

#include "engine/core/Behaviour.h"

namespace game {

class VehicleComponents;

class CharactersInVehicle : public engine::MonoBehaviour {
public:
    void Start() override;

    void Kill();
    void KickOffDriver();
    void KickOffPassenger();

    static void Kill(VehicleComponents* vehicle);
    static void KickOffDriver(VehicleComponents* vehicle);
    static void KickOffPassenger(VehicleComponents* vehicle);

    static void Describe(engine::TypeBuilder<CharactersInVehicle>&) {}

private:
    VehicleComponents* Hub();

    // Runtime state
    engine::Ref<VehicleComponents> vehicleComponents;
};

}  // namespace game
