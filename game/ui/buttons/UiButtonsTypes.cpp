/*
 * Asks the type registry for the button components of this folder, one TypeOf call for each.
 * SwipeButtonGroup has no call of its own: it is a plain struct, not a component, and is reached
 * through the buttonGroups field that ButtonsSwipeManager describes.
 */
#include "game/ui/buttons/UiButtonsTypes.h"

#include "engine/core/TypeRegistry.h"
#include "game/ui/buttons/ButtonsSwipeManager.h"
#include "game/ui/buttons/ExitGame.h"
#include "game/ui/buttons/ExitGameButton.h"
#include "game/ui/buttons/MenuSceneButton.h"
#include "game/ui/buttons/PauseButton.h"
#include "game/ui/buttons/RateorMoreGameButton.h"
#include "game/ui/buttons/ResumeButton.h"
#include "game/ui/buttons/ShowPanelButton.h"
#include "game/ui/buttons/SwitchWeaponButton.h"

namespace game {

void RegisterUiButtonsTypes() {
    engine::TypeOf<PauseButton>();
    engine::TypeOf<ResumeButton>();
    engine::TypeOf<ShowPanelButton>();
    engine::TypeOf<SwitchWeaponButton>();
    engine::TypeOf<MenuSceneButton>();
    engine::TypeOf<ExitGameButton>();
    engine::TypeOf<ExitGame>();
    engine::TypeOf<RateorMoreGameButton>();
    engine::TypeOf<ButtonsSwipeManager>();
}

}  // namespace game
