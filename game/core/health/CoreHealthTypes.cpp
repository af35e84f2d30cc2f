/*
 * Asks for the type descriptors of the health components that data files can name. WhoIs,
 * DamageTypes and IDamageBlocker have no line because they carry no Describe of their own; a new
 * component with one has to be added to the list.
 */
#include "game/core/health/CoreHealthTypes.h"

#include "engine/core/TypeRegistry.h"
#include "game/core/health/AttackZone.h"
#include "game/core/health/DeathBloodManager.h"
#include "game/core/health/EnergyBar.h"
#include "game/core/health/EnergyScript.h"
#include "game/core/health/Health.h"
#include "game/core/health/HealthBar.h"
#include "game/core/health/KillScript.h"
#include "game/core/health/MaterialType.h"
#include "game/core/health/WhoIsInitializer.h"

namespace game {

void RegisterCoreHealthTypes() {
    engine::TypeOf<Health>();
    engine::TypeOf<HealthBar>();
    engine::TypeOf<DeathBloodManager>();
    engine::TypeOf<EnergyScript>();
    engine::TypeOf<EnergyBar>();
    engine::TypeOf<AttackZone>();
    engine::TypeOf<KillScript>();
    engine::TypeOf<WhoIsInitializer>();
    engine::TypeOf<MaterialType>();
}

}  // namespace game
