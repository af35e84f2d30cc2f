/*
 * Calls TypeOf once for each component of the clothes shop, which brings its description into the
 * type registry. A new component of the shop needs its own line here before data files can name
 * it.
 */
#include "game/ui/clothes/UiClothesTypes.h"

#include "engine/core/TypeRegistry.h"
#include "game/ui/clothes/ClothesItem.h"
#include "game/ui/clothes/ClothesManager.h"
#include "game/ui/clothes/ClothesPanel.h"
#include "game/ui/clothes/ClothesShopButtons.h"
#include "game/ui/clothes/DressStand.h"
#include "game/ui/clothes/WearClothesButton.h"

namespace game {

void RegisterUiClothesTypes() {
    engine::TypeOf<DressStand>();
    engine::TypeOf<ClothesPanel>();
    engine::TypeOf<WearClothesButton>();
    engine::TypeOf<MoveClothesButton>();
    engine::TypeOf<SwitchEditedClothesKindButton>();
    engine::TypeOf<ClothesShopButton>();
    engine::TypeOf<ExitClothesShoppingButton>();
    engine::TypeOf<ClothesItem>();
    engine::TypeOf<ClothesManager>();
}

}  // namespace game
