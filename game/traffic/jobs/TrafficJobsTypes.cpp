#include "game/traffic/jobs/TrafficJobsTypes.h"

#include "engine/core/TypeRegistry.h"
#include "game/traffic/jobs/AmbulanceAI.h"
#include "game/traffic/jobs/PlayerFiretruckControl.h"
#include "game/traffic/jobs/PoliceCarAI.h"
#include "game/traffic/jobs/PoliceCarDispatching.h"
#include "game/traffic/jobs/SireneController.h"

namespace game {

void RegisterTrafficJobsTypes() {
    engine::TypeOf<AmbulanceAI>();
    engine::TypeOf<PoliceCarAI>();
    engine::TypeOf<PoliceCarDispatching>();
    engine::TypeOf<SireneController>();
    engine::TypeOf<PlayerFiretruckControl>();
}

}  // namespace game
