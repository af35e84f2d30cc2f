/*
 * Requests the type description of the components in this folder, one TypeOf call per type. The
 * returned descriptions are dropped, because the calls are made for their effect of registering
 * the type.
 */
#include "game/player/character/PlayerCharacterTypes.h"

#include "engine/core/TypeRegistry.h"
#include "game/player/character/CharacterSelectorButton.h"
#include "game/player/character/ExitCharacterSelectorButton.h"
#include "game/player/character/PlayerColorButton.h"
#include "game/player/character/PlayerColorManager.h"
#include "game/player/character/PlayerCreator.h"
#include "game/player/character/PlayerEnergyBar.h"
#include "game/player/character/PlayerExplosion.h"
#include "game/player/character/PlayerHealthBar.h"
#include "game/player/character/PlayerLoader.h"
#include "game/player/character/PlayerMonitor.h"
#include "game/player/character/PlayerNavigator.h"
#include "game/player/character/PlayerSwitch.h"
#include "game/player/character/PlayerSwitchMoveButton.h"
#include "game/player/character/SelectCharacterButton.h"

namespace game {

// Call this before loading data that names one of these types. A new component needs both a line
// here and its header included above, since TypeOf is instantiated with the class itself.
// PlayerModel has no line because it is a plain object, not a component.
void RegisterPlayerCharacterTypes() {
    engine::TypeOf<PlayerCreator>();
    engine::TypeOf<PlayerSwitch>();
    engine::TypeOf<PlayerColorManager>();
    engine::TypeOf<CharacterSelectorButton>();
    engine::TypeOf<SelectCharacterButton>();
    engine::TypeOf<ExitCharacterSelectorButton>();
    engine::TypeOf<PlayerSwitchMoveButton>();
    engine::TypeOf<PlayerColorButton>();
    engine::TypeOf<PlayerHealthBar>();
    engine::TypeOf<PlayerEnergyBar>();
    engine::TypeOf<PlayerExplosion>();
    engine::TypeOf<PlayerLoader>();
    engine::TypeOf<PlayerNavigator>();
    engine::TypeOf<PlayerMonitor>();
}

}  // namespace game
