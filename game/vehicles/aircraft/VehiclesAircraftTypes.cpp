/*
 * Puts the aircraft components into the type registry through one function. The calls discard
 * their result, since only the registration matters. The data fields come from each class's own
 * Describe, so nothing about them is repeated here.
 */
#include "game/vehicles/aircraft/VehiclesAircraftTypes.h"

#include "engine/core/TypeRegistry.h"
#include "game/vehicles/aircraft/AccelerationJoystick.h"
#include "game/vehicles/aircraft/AirplaneAudio.h"
#include "game/vehicles/aircraft/AirplaneBordersChecker.h"
#include "game/vehicles/aircraft/AirplaneController.h"
#include "game/vehicles/aircraft/AirplaneCrimeReporter.h"
#include "game/vehicles/aircraft/AirplaneJetEffect.h"
#include "game/vehicles/aircraft/AirplaneManager.h"
#include "game/vehicles/aircraft/AirplanePropellerAnimator.h"
#include "game/vehicles/aircraft/AirplaneWheel.h"
#include "game/vehicles/aircraft/HelicopterControlDeactivator.h"
#include "game/vehicles/aircraft/HelicopterController.h"
#include "game/vehicles/aircraft/HelicopterControls.h"
#include "game/vehicles/aircraft/HelicopterCrashAnimation.h"
#include "game/vehicles/aircraft/HelicopterManager.h"
#include "game/vehicles/aircraft/PlayerAirplaneController.h"
#include "game/vehicles/aircraft/SplineCircuit.h"
#include "game/vehicles/aircraft/TiltController.h"

namespace game {

// A new aircraft component needs its header included above and a line here. An empty Describe, as
// in HelicopterController, does not exempt a class: it publishes no fields but is still listed.
// IAirplaneController has no line because it is an abstract interface without a Describe.
void RegisterVehiclesAircraftTypes() {
    engine::TypeOf<HelicopterManager>();
    engine::TypeOf<AirplaneManager>();
    engine::TypeOf<AirplaneController>();
    engine::TypeOf<AirplaneWheel>();
    engine::TypeOf<PlayerAirplaneController>();
    engine::TypeOf<AirplaneBordersChecker>();
    engine::TypeOf<AirplaneCrimeReporter>();
    engine::TypeOf<AirplaneAudio>();
    engine::TypeOf<AirplaneJetEffect>();
    engine::TypeOf<AirplanePropellerAnimator>();
    engine::TypeOf<AccelerationJoystick>();
    engine::TypeOf<HelicopterControls>();
    engine::TypeOf<HelicopterController>();
    engine::TypeOf<TiltController>();
    engine::TypeOf<HelicopterControlDeactivator>();
    engine::TypeOf<HelicopterCrashAnimation>();
    engine::TypeOf<SplineCircuit>();
}

}  // namespace game
