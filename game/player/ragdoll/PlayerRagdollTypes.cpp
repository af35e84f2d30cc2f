/*
 * Enters the ragdoll switch and its interactor in the type registry, one engine::TypeOf call each.
 */
#include "game/player/ragdoll/PlayerRagdollTypes.h"

#include "engine/core/TypeRegistry.h"
#include "game/player/ragdoll/RagdollHelper.h"
#include "game/player/ragdoll/RagdollInteractor.h"

namespace game {

void RegisterPlayerRagdollTypes() {
    engine::TypeOf<RagdollHelper>();
    engine::TypeOf<RagdollInteractor>();
}

}  // namespace game
