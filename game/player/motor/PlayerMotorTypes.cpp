/*
 * Asks for the type of each motor component in one function, from the controller to the kinematic
 * switch. It keeps no state, and a component left out of this list is not registered by this call.
 */
#include "game/player/motor/PlayerMotorTypes.h"

#include "engine/core/TypeRegistry.h"
#include "game/player/motor/CharacterControl.h"
#include "game/player/motor/CharacterModesHandler.h"
#include "game/player/motor/CharacterRotator.h"
#include "game/player/motor/PlayerAnimatorHandler.h"
#include "game/player/motor/PlayerController.h"
#include "game/player/motor/RigidbodyHelper.h"

namespace game {

void RegisterPlayerMotorTypes() {
    engine::TypeOf<PlayerController>();
    engine::TypeOf<CharacterControl>();
    engine::TypeOf<PlayerAnimatorHandler>();
    engine::TypeOf<CharacterModesHandler>();
    engine::TypeOf<CharacterRotator>();
    engine::TypeOf<RigidbodyHelper>();
}

}  // namespace game
