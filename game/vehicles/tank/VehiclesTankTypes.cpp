/*
 * Calls the type registry once for each tank type listed and uses no result, so the calls matter
 * only for their effect there. A new tank type needs its header included above and a line of its
 * own in the function.
 */
#include "game/vehicles/tank/VehiclesTankTypes.h"

#include "engine/core/TypeRegistry.h"
#include "game/vehicles/tank/AcidCannon.h"
#include "game/vehicles/tank/PlayerTankTowerControl.h"
#include "game/vehicles/tank/PlayerTankController.h"
#include "game/vehicles/tank/TankController.h"
#include "game/vehicles/tank/TankManager.h"
#include "game/vehicles/tank/TankTowerControl.h"
#include "game/vehicles/tank/TankTowerDestroyEffect.h"
#include "game/vehicles/tank/TankWheel.h"

namespace game {

void RegisterVehiclesTankTypes() {
    engine::TypeOf<AcidCannon>();
    engine::TypeOf<PlayerTankTowerControl>();
    engine::TypeOf<TankManager>();
    engine::TypeOf<TankController>();
    engine::TypeOf<TankWheel>();
    engine::TypeOf<TankTowerControl>();
    engine::TypeOf<PlayerTankController>();
    engine::TypeOf<TankTowerDestroyEffect>();
}

}  // namespace game
