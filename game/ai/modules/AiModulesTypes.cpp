/*
 * Asks the type registry for eight module types and discards the results, since the calls matter
 * only for the registration they cause. CrewAIModule is not among them: it has pure virtual
 * functions, so no object of it can be created.
 */
#include "game/ai/modules/AiModulesTypes.h"

#include "engine/core/TypeRegistry.h"
#include "game/ai/modules/BurningAIModule.h"
#include "game/ai/modules/FightAIModule.h"
#include "game/ai/modules/FleeAIModule.h"
#include "game/ai/modules/PoliceAIModule.h"
#include "game/ai/modules/RescuerAIModule.h"
#include "game/ai/modules/ShotAIModule.h"
#include "game/ai/modules/StreetVehicleAIModule.h"
#include "game/ai/modules/TaxiStopperAIModule.h"

namespace game {

void RegisterAiModulesTypes() {
    engine::TypeOf<FleeAIModule>();
    engine::TypeOf<BurningAIModule>();
    engine::TypeOf<FightAIModule>();
    engine::TypeOf<ShotAIModule>();
    engine::TypeOf<PoliceAIModule>();
    engine::TypeOf<RescuerAIModule>();
    engine::TypeOf<TaxiStopperAIModule>();
    engine::TypeOf<StreetVehicleAIModule>();
}

}  // namespace game
