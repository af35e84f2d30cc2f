/*
 * Registers the five hangar component types by asking the engine for each one's TypeOf; another
 * component that data files are to name needs its own call here.
 */
#include "game/ui/hangar/UiHangarTypes.h"

#include "engine/core/TypeRegistry.h"
#include "game/ui/hangar/AirplaneItemControl.h"
#include "game/ui/hangar/AirplaneSelectionPanel.h"
#include "game/ui/hangar/AirplaneShopInfo.h"
#include "game/ui/hangar/AirplaneShoppingZone.h"
#include "game/ui/hangar/ShopInfo.h"

namespace game {

void RegisterUiHangarTypes() {
    engine::TypeOf<ShopInfo>();
    engine::TypeOf<AirplaneShopInfo>();
    engine::TypeOf<AirplaneItemControl>();
    engine::TypeOf<AirplaneSelectionPanel>();
    engine::TypeOf<AirplaneShoppingZone>();
}

}  // namespace game
