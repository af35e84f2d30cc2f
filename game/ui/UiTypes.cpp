/*
 * Gathers the registration of the UI types into one call that runs the register function of each
 * theme folder in turn. It keeps no state. A new theme folder needs both its include and its call
 * here for this function to reach its types.
 */
#include "game/ui/UiTypes.h"

#include "game/ui/audio/UiAudioTypes.h"
#include "game/ui/buttons/UiButtonsTypes.h"
#include "game/ui/carousel/UiCarouselTypes.h"
#include "game/ui/clothes/UiClothesTypes.h"
#include "game/ui/dialogs/UiDialogsTypes.h"
#include "game/ui/dogs/UiDogsTypes.h"
#include "game/ui/hangar/UiHangarTypes.h"
#include "game/ui/hud/UiHudTypes.h"
#include "game/ui/map/UiMapTypes.h"
#include "game/ui/menu/UiMenuTypes.h"
#include "game/ui/options/UiOptionsTypes.h"
#include "game/ui/shops/UiShopsTypes.h"

namespace game {

void RegisterUiTypes() {
    RegisterUiAudioTypes();
    RegisterUiButtonsTypes();
    RegisterUiCarouselTypes();
    RegisterUiClothesTypes();
    RegisterUiDialogsTypes();
    RegisterUiDogsTypes();
    RegisterUiHangarTypes();
    RegisterUiHudTypes();
    RegisterUiMapTypes();
    RegisterUiMenuTypes();
    RegisterUiOptionsTypes();
    RegisterUiShopsTypes();
}

}  // namespace game
