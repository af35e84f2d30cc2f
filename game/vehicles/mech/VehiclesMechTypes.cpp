/*
 * Asks the engine for the type of each mech component, which enters it in the registry that data
 * files look names up in.
 */
#include "game/vehicles/mech/VehiclesMechTypes.h"

#include "engine/core/TypeRegistry.h"
#include "game/vehicles/mech/JetControl.h"
#include "game/vehicles/mech/MechCabinRotator.h"
#include "game/vehicles/mech/MechController.h"
#include "game/vehicles/mech/MechJetpack.h"
#include "game/vehicles/mech/MechManager.h"
#include "game/vehicles/mech/MechRoller.h"
#include "game/vehicles/mech/MechSounds.h"
#include "game/vehicles/mech/MechTechnology.h"
#include "game/vehicles/mech/PlayerMechController.h"

namespace game {

// Results are dropped because the calls are made for the registration alone. A new mech component
// that data files should name needs its own line here.
void RegisterVehiclesMechTypes() {
    engine::TypeOf<MechManager>();
    engine::TypeOf<MechController>();
    engine::TypeOf<MechCabinRotator>();
    engine::TypeOf<MechSounds>();
    engine::TypeOf<MechTechnology>();
    engine::TypeOf<MechJetpack>();
    engine::TypeOf<MechRoller>();
    engine::TypeOf<JetControl>();
    engine::TypeOf<PlayerMechController>();
}

}  // namespace game
