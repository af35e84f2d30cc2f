/*
 * Asks for the type record of each pool component, which is what makes it known by name.
 */
#include "game/ai/pools/AiPoolsTypes.h"

#include "engine/core/TypeRegistry.h"
#include "game/ai/pools/EnemyPooler.h"
#include "game/ai/pools/HumanPooler.h"
#include "game/ai/pools/Poolable.h"
#include "game/ai/pools/SmartPooler.h"

namespace game {

void RegisterAiPoolsTypes() {
    engine::TypeOf<HumanPooler>();
    engine::TypeOf<EnemyPooler>();
    engine::TypeOf<SmartPooler>();
    engine::TypeOf<Poolable>();
}

}  // namespace game
