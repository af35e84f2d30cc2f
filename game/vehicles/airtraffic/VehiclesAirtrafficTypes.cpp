/*
 * Asks the type registry for each air traffic component in one place.
 */
#include "game/vehicles/airtraffic/VehiclesAirtrafficTypes.h"

#include "engine/core/TypeRegistry.h"
#include "game/vehicles/airtraffic/AirTraffic.h"
#include "game/vehicles/airtraffic/AirTrafficManager.h"
#include "game/vehicles/airtraffic/AirplaneAIController.h"
#include "game/vehicles/airtraffic/BoundsValidator.h"
#include "game/vehicles/airtraffic/LandingAirTraffic.h"
#include "game/vehicles/airtraffic/LoopAirTraffic.h"
#include "game/vehicles/airtraffic/TakeOffAirTraffic.h"

namespace game {

// A new component of this kind needs its own line here before data files can name it; the base
// AirTraffic is listed beside the routes derived from it.
void RegisterVehiclesAirtrafficTypes() {
    engine::TypeOf<AirTrafficManager>();
    engine::TypeOf<AirTraffic>();
    engine::TypeOf<FlybyAirTraffic>();
    engine::TypeOf<LoopAirTraffic>();
    engine::TypeOf<LandingAirTraffic>();
    engine::TypeOf<TakeOffAirTraffic>();
    engine::TypeOf<AirplaneAIController>();
    engine::TypeOf<BoundsValidator>();
}

}  // namespace game
