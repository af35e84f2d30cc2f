/*
 * Calls TypeOf for the two monitor classes, which enters them in the type registry.
 */
#include "game/ai/monitors/AiMonitorsTypes.h"

#include "engine/core/TypeRegistry.h"
#include "game/ai/monitors/DeathEnemiesMonitor.h"
#include "game/ai/monitors/FiresMonitor.h"

namespace game {

void RegisterAiMonitorsTypes() {
    engine::TypeOf<DeathEnemiesMonitor>();
    engine::TypeOf<FiresMonitor>();
}

}  // namespace game
