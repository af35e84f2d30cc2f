/*
 * Requests the type of each menu component from the registry, which has to happen before data
 * naming one of them is read.
 */
#include "game/ui/menu/UiMenuTypes.h"

#include "engine/core/TypeRegistry.h"
#include "game/ui/menu/RotatorPlayer.h"
#include "game/ui/menu/SelectDifficulty.h"
#include "game/ui/menu/ShopControll.h"
#include "game/ui/menu/ShopMoneyText.h"

namespace game {

void RegisterUiMenuTypes() {
    engine::TypeOf<RotatorPlayer>();
    engine::TypeOf<SelectDifficulty>();
    engine::TypeOf<ShopControll>();
    engine::TypeOf<ShopMoneyText>();
}

}  // namespace game
