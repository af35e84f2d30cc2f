/*
 * Calls engine::TypeOf once for each garbage component listed, with the includes supplying the
 * full class definitions that the calls name.
 */
#include "game/traffic/garbage/TrafficGarbageTypes.h"

#include "engine/core/TypeRegistry.h"
#include "game/traffic/garbage/AIPointController.h"
#include "game/traffic/garbage/ContainerDetectorController.h"
#include "game/traffic/garbage/ContainerParameters.h"
#include "game/traffic/garbage/DumpsterController.h"
#include "game/traffic/garbage/GarbageAudioController.h"
#include "game/traffic/garbage/GarbageCapacity.h"
#include "game/traffic/garbage/GarbageTruckAI.h"
#include "game/traffic/garbage/GarbageTruckDetectionController.h"
#include "game/traffic/garbage/GarbageTruckDispatching.h"
#include "game/traffic/garbage/GarbageTruckManager.h"
#include "game/traffic/garbage/LandfillController.h"
#include "game/traffic/garbage/PlayerGarbageTruckControl.h"
#include "game/traffic/garbage/TrashController.h"

namespace game {

// The returned values are discarded, because the calls are made for their effect alone. A
// component added to this folder needs both its include and a line here before this function
// registers it. Both lists are kept in alphabetical order, which makes a forgotten entry easy to
// spot.
void RegisterTrafficGarbageTypes() {
    engine::TypeOf<AIPointController>();
    engine::TypeOf<ContainerDetectorController>();
    engine::TypeOf<ContainerParameters>();
    engine::TypeOf<DumpsterController>();
    engine::TypeOf<GarbageAudioController>();
    engine::TypeOf<GarbageCapacity>();
    engine::TypeOf<GarbageTruckAI>();
    engine::TypeOf<GarbageTruckDetectionController>();
    engine::TypeOf<GarbageTruckDispatching>();
    engine::TypeOf<GarbageTruckManager>();
    engine::TypeOf<LandfillController>();
    engine::TypeOf<PlayerGarbageTruckControl>();
    engine::TypeOf<TrashController>();
}

}  // namespace game
