#include "game/gameplay/GameplayTypes.h"

#include "game/gameplay/atm/GameplayAtmTypes.h"
#include "game/gameplay/dogs/GameplayDogsTypes.h"
#include "game/gameplay/garages/GameplayGaragesTypes.h"
#include "game/gameplay/goals/GameplayGoalsTypes.h"
#include "game/gameplay/interaction/GameplayInteractionTypes.h"
#include "game/gameplay/missions/GameplayMissionsTypes.h"
#include "game/gameplay/objectives/GameplayObjectivesTypes.h"
#include "game/gameplay/pickups/GameplayPickupsTypes.h"
#include "game/gameplay/police/GameplayPoliceTypes.h"
#include "game/gameplay/quests/GameplayQuestsTypes.h"
#include "game/gameplay/vehicleobjectives/GameplayVehicleObjectivesTypes.h"

namespace game {

void RegisterGameplayTypes() {
    RegisterGameplayAtmTypes();
    RegisterGameplayDogsTypes();
    RegisterGameplayGaragesTypes();
    RegisterGameplayGoalsTypes();
    RegisterGameplayInteractionTypes();
    RegisterGameplayMissionsTypes();
    RegisterGameplayObjectivesTypes();
    RegisterGameplayPickupsTypes();
    RegisterGameplayPoliceTypes();
    RegisterGameplayQuestsTypes();
    RegisterGameplayVehicleObjectivesTypes();
}

}  // namespace game
