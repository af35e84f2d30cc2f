/*
 * Gathers the type registration of six theme folders behind one call. A further theme folder needs
 * its include and its call added here, or its types stay unregistered through this entry.
 */
#include "game/traffic/TrafficTypes.h"

#include "game/traffic/car/TrafficCarTypes.h"
#include "game/traffic/driving/TrafficDrivingTypes.h"
#include "game/traffic/garbage/TrafficGarbageTypes.h"
#include "game/traffic/jobs/TrafficJobsTypes.h"
#include "game/traffic/roads/TrafficRoadsTypes.h"
#include "game/traffic/spawning/TrafficSpawningTypes.h"

namespace game {

void RegisterTrafficTypes() {
    RegisterTrafficCarTypes();
    RegisterTrafficDrivingTypes();
    RegisterTrafficGarbageTypes();
    RegisterTrafficJobsTypes();
    RegisterTrafficRoadsTypes();
    RegisterTrafficSpawningTypes();
}

}  // namespace game
