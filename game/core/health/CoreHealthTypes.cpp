#include "game/core/health/CoreHealthTypes.h"

#include "engine/core/TypeRegistry.h"
#include "game/core/health/AttackZone.h"
#include "game/core/health/EnergyScript.h"
#include "game/core/health/Health.h"
#include "game/core/health/MaterialType.h"

namespace game {

void RegisterCoreHealthTypes() {
    engine::TypeOf<Health>();
    engine::TypeOf<MaterialType>();
    engine::TypeOf<AttackZone>();
    engine::TypeOf<EnergyScript>();
}

}  // namespace game
