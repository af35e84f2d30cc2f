#include "game/gameplay/atm/GameplayAtmTypes.h"

#include "engine/core/TypeRegistry.h"
#include "game/gameplay/atm/ATMInteractiveObject.h"
#include "game/gameplay/atm/ATMManager.h"

namespace game {

void RegisterGameplayAtmTypes() {
    engine::TypeOf<ATMInteractiveObject>();
    engine::TypeOf<ATMManager>();
}

}  // namespace game
