#include "game/ai/AiTypes.h"

#include "game/ai/dogs/AiDogsTypes.h"
#include "game/ai/enemies/AiEnemiesTypes.h"
#include "game/ai/modules/AiModulesTypes.h"
#include "game/ai/monitors/AiMonitorsTypes.h"
#include "game/ai/npc/AiNpcTypes.h"
#include "game/ai/pools/AiPoolsTypes.h"
#include "game/ai/spawners/AiSpawnersTypes.h"

namespace game {

void RegisterAiTypes() {
    RegisterAiDogsTypes();
    RegisterAiEnemiesTypes();
    RegisterAiModulesTypes();
    RegisterAiMonitorsTypes();
    RegisterAiNpcTypes();
    RegisterAiPoolsTypes();
    RegisterAiSpawnersTypes();
}

}  // namespace game
