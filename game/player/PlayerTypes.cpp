#include "game/player/PlayerTypes.h"

#include "game/player/cameras/PlayerCamerasTypes.h"
#include "game/player/character/PlayerCharacterTypes.h"
#include "game/player/controls/PlayerControlsTypes.h"
#include "game/player/effects/PlayerEffectsTypes.h"
#include "game/player/exotic/PlayerExoticTypes.h"
#include "game/player/melee/PlayerMeleeTypes.h"
#include "game/player/modules/PlayerModulesTypes.h"
#include "game/player/motor/PlayerMotorTypes.h"
#include "game/player/powers/PlayerPowersTypes.h"
#include "game/player/projectiles/PlayerProjectilesTypes.h"
#include "game/player/ragdoll/PlayerRagdollTypes.h"
#include "game/player/status/PlayerStatusTypes.h"
#include "game/player/throwables/PlayerThrowablesTypes.h"
#include "game/player/weapons/PlayerWeaponsTypes.h"

namespace game {

void RegisterPlayerTypes() {
    RegisterPlayerCamerasTypes();
    RegisterPlayerCharacterTypes();
    RegisterPlayerControlsTypes();
    RegisterPlayerEffectsTypes();
    RegisterPlayerMeleeTypes();
    RegisterPlayerModulesTypes();
    RegisterPlayerMotorTypes();
    RegisterPlayerPowersTypes();
    RegisterPlayerProjectilesTypes();
    RegisterPlayerRagdollTypes();
    RegisterPlayerExoticTypes();
    RegisterPlayerStatusTypes();
    RegisterPlayerThrowablesTypes();
    RegisterPlayerWeaponsTypes();
}

}  // namespace game
