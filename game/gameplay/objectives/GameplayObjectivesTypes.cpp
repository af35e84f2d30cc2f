/*
 * Asks the engine's type registry for the objective classes one by one, so that each gets its
 * entry from a single function.
 */
#include "game/gameplay/objectives/GameplayObjectivesTypes.h"

#include "engine/core/TypeRegistry.h"
#include "game/gameplay/objectives/ObjectiveBuy.h"
#include "game/gameplay/objectives/ObjectiveCollect.h"
#include "game/gameplay/objectives/ObjectiveCrime.h"
#include "game/gameplay/objectives/ObjectiveDeliverTo.h"
#include "game/gameplay/objectives/ObjectiveDestroyBreakableItems.h"
#include "game/gameplay/objectives/ObjectiveEarnMoney.h"
#include "game/gameplay/objectives/ObjectiveGoTo.h"
#include "game/gameplay/objectives/ObjectiveKillTarget.h"
#include "game/gameplay/objectives/ObjectiveTalkTo.h"
#include "game/gameplay/objectives/ObjectiveText.h"
#include "game/gameplay/objectives/ObjectiveWait.h"

namespace game {

// The results are dropped: the calls are made for their effect on the registry. A new objective
// class needs its own line here, even when it derives from a listed one, as ObjectiveDeliverTo
// does from ObjectiveTalkTo.
void RegisterGameplayObjectivesTypes() {
    engine::TypeOf<ObjectiveTalkTo>();
    engine::TypeOf<ObjectiveDeliverTo>();
    engine::TypeOf<ObjectiveCollect>();
    engine::TypeOf<ObjectiveBuy>();
    engine::TypeOf<ObjectiveEarnMoney>();
    engine::TypeOf<ObjectiveText>();
    engine::TypeOf<ObjectiveWait>();
    engine::TypeOf<ObjectiveGoTo>();
    engine::TypeOf<ObjectiveKillTarget>();
    engine::TypeOf<ObjectiveDestroyBreakableItems>();
    engine::TypeOf<ObjectiveCrime>();
}

}  // namespace game
