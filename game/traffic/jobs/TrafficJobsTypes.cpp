/*
 * Touches the component types of the traffic jobs once, so that the type registry knows them
 * before data is loaded by name.
 */
#include "game/traffic/jobs/TrafficJobsTypes.h"

#include "engine/core/TypeRegistry.h"
#include "game/traffic/jobs/AmbulanceAI.h"
#include "game/traffic/jobs/FiretruckAI.h"
#include "game/traffic/jobs/FiretruckCannon.h"
#include "game/traffic/jobs/FiretruckDispatching.h"
#include "game/traffic/jobs/FiretruckTowerControl.h"
#include "game/traffic/jobs/PlayerFiretruckControl.h"
#include "game/traffic/jobs/PoliceCarAI.h"
#include "game/traffic/jobs/PoliceCarDispatching.h"
#include "game/traffic/jobs/SireneController.h"
#include "game/traffic/jobs/TaxiDispatching.h"
#include "game/traffic/jobs/TaxiSpot.h"
#include "game/traffic/jobs/TaxiSpots.h"

namespace game {

// The results of the TypeOf calls are dropped: they are made only for their effect on the
// registry. A component added to the traffic jobs needs its own line here if data files are to
// name it.
void RegisterTrafficJobsTypes() {
    engine::TypeOf<AmbulanceAI>();
    engine::TypeOf<PoliceCarAI>();
    engine::TypeOf<PoliceCarDispatching>();
    engine::TypeOf<SireneController>();
    engine::TypeOf<PlayerFiretruckControl>();
    engine::TypeOf<Firetruck::Cannon>();
    engine::TypeOf<Firetruck::TankTowerControl>();
    engine::TypeOf<FiretruckAI>();
    engine::TypeOf<FiretruckDispatching>();
    engine::TypeOf<TaxiSpot>();
    engine::TypeOf<TaxiSpots>();
    engine::TypeOf<TaxiDispatching>();
}

}  // namespace game
