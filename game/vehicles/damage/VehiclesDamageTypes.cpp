/*
 * Asks the type registry for one damage component after another, so that their names are known
 * before an object has been made from them.
 */
#include "game/vehicles/damage/VehiclesDamageTypes.h"

#include "engine/core/TypeRegistry.h"
#include "game/vehicles/damage/CharactersInVehicle.h"
#include "game/vehicles/damage/Deformation.h"
#include "game/vehicles/damage/DeformationController.h"
#include "game/vehicles/damage/DeformationLowQuality.h"
#include "game/vehicles/damage/Destroy.h"
#include "game/vehicles/damage/DropOff.h"
#include "game/vehicles/damage/FireManager.h"
#include "game/vehicles/damage/VehicleDeformationBase.h"
#include "game/vehicles/damage/VehicleExplosion.h"
#include "game/vehicles/damage/WheelColliderCollision.h"
#include "game/vehicles/damage/WreckDestroyer.h"
#include "game/vehicles/damage/WreckHelper.h"

namespace game {

// The results are dropped, since the calls are made for their effect on the registry. A new
// component of this folder needs its header included above and its own call here before data can
// rely on its name.
void RegisterVehiclesDamageTypes() {
    engine::TypeOf<WreckHelper>();
    engine::TypeOf<VehicleExplosion>();
    engine::TypeOf<FireManager>();
    engine::TypeOf<WreckDestroyer>();
    engine::TypeOf<VehicleDeformationBase>();
    engine::TypeOf<DeformationLowQuality>();
    engine::TypeOf<Deformation>();
    engine::TypeOf<DeformationController>();
    engine::TypeOf<CharactersInVehicle>();
    engine::TypeOf<DropOff>();
    engine::TypeOf<Destroy>();
    engine::TypeOf<WheelColliderCollision>();
}

}  // namespace game
