/*
 * Asks the type registry for ten component types in turn; it must run before data naming them is
 * loaded.
 */
#include "game/player/modules/PlayerModulesTypes.h"

#include "engine/core/TypeRegistry.h"
#include "game/player/modules/ClimbController.h"
#include "game/player/modules/ClimbRaycasts.h"
#include "game/player/modules/ClimbTrigger.h"
#include "game/player/modules/FlyController.h"
#include "game/player/modules/GlideController.h"
#include "game/player/modules/RopeController.h"
#include "game/player/modules/RopePullCurve.h"
#include "game/player/modules/WingsAnimationHandler.h"
#include "game/player/modules/WingsAudio.h"
#include "game/player/modules/WingsController.h"

namespace game {

// A new module component needs its include above and a line here. Plain structs held inside a
// component, such as ClimbRaycast, are not listed.
void RegisterPlayerModulesTypes() {
    engine::TypeOf<WingsAnimationHandler>();
    engine::TypeOf<WingsController>();
    engine::TypeOf<WingsAudio>();
    engine::TypeOf<ClimbController>();
    engine::TypeOf<ClimbRaycasts>();
    engine::TypeOf<ClimbTrigger>();
    engine::TypeOf<GlideController>();
    engine::TypeOf<FlyController>();
    engine::TypeOf<RopeController>();
    engine::TypeOf<RopePullCurve>();
}

}  // namespace game
