/*
 * Makes the road network's component types known to the type registry.
 */
#include "game/traffic/roads/TrafficRoadsTypes.h"

#include "engine/core/TypeRegistry.h"
#include "game/traffic/roads/Crossroads.h"
#include "game/traffic/roads/Road.h"
#include "game/traffic/roads/RoadSeeker.h"
#include "game/traffic/roads/RoadSegment.h"
#include "game/traffic/roads/RoadsContainer.h"
#include "game/traffic/roads/RouteConnector.h"
#include "game/traffic/roads/TrafficRoute.h"
#include "game/traffic/roads/VehiclesManager.h"

namespace game {

// The order of these lines does not set the start-up order; that comes from the ExecutionOrder
// values in the types' own Describe methods.
void RegisterTrafficRoadsTypes() {
    engine::TypeOf<RoadSegment>();
    engine::TypeOf<Road>();
    engine::TypeOf<TrafficRoute>();
    engine::TypeOf<RouteConnector>();
    engine::TypeOf<Crossroads>();
    engine::TypeOf<RoadsContainer>();
    engine::TypeOf<RoadSeeker>();
    engine::TypeOf<VehiclesManager>();
}

}  // namespace game
