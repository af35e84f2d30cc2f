/*
 * Registers the effects manager, its marker effect and the interactive object base with the
 * engine's registry, so descriptions of all three are available together.
 */
#include "game/gameplay/interaction/GameplayInteractionTypes.h"

#include "engine/core/TypeRegistry.h"
#include "game/gameplay/interaction/EffectsManager.h"
#include "game/gameplay/interaction/GameplayEffect.h"
#include "game/gameplay/interaction/InteractiveObject.h"

namespace game {

void RegisterGameplayInteractionTypes() {
    engine::TypeOf<EffectsManager>();
    engine::TypeOf<GameplayEffect>();
    engine::TypeOf<InteractiveObject>();
}

}  // namespace game
