/*
 * Registers the vehicle objectives by requesting the type of each class in turn, starting with the
 * base several of them share. The headers are needed because the class definitions must be
 * complete here; that of VehicleGameplayObjective arrives through the derived ones.
 */
#include "game/gameplay/vehicleobjectives/GameplayVehicleObjectivesTypes.h"

#include "engine/core/TypeRegistry.h"
#include "game/gameplay/vehicleobjectives/ObjectiveDeliverVehicle.h"
#include "game/gameplay/vehicleobjectives/ObjectiveDestroyVehicle.h"
#include "game/gameplay/vehicleobjectives/ObjectiveDriveTo.h"
#include "game/gameplay/vehicleobjectives/ObjectiveDropOffPassenger.h"
#include "game/gameplay/vehicleobjectives/ObjectiveFollowVehicle.h"
#include "game/gameplay/vehicleobjectives/ObjectiveGarage.h"
#include "game/gameplay/vehicleobjectives/ObjectivePickupPassenger.h"
#include "game/gameplay/vehicleobjectives/ObjectiveUseVehicle.h"
#include "game/gameplay/vehicleobjectives/ObjectiveWaypoint.h"

namespace game {

// A new vehicle objective needs its own line here before data files can name it.
void RegisterGameplayVehicleObjectivesTypes() {
    engine::TypeOf<VehicleGameplayObjective>();
    engine::TypeOf<ObjectiveUseVehicle>();
    engine::TypeOf<ObjectiveDestroyVehicle>();
    engine::TypeOf<ObjectiveWaypoint>();
    engine::TypeOf<ObjectiveDriveTo>();
    engine::TypeOf<ObjectiveFollowVehicle>();
    engine::TypeOf<ObjectiveGarage>();
    engine::TypeOf<ObjectiveDeliverVehicle>();
    engine::TypeOf<ObjectivePickupPassenger>();
    engine::TypeOf<ObjectiveDropOffPassenger>();
}

}  // namespace game
