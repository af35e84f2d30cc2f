#include "game/ui/dialogs/UiDialogsTypes.h"

#include "engine/core/TypeRegistry.h"
#include "game/ui/dialogs/ATMOfferPanel.h"
#include "game/ui/dialogs/HackingItemControl.h"
#include "game/ui/dialogs/HackingPanel.h"
#include "game/ui/dialogs/HackingResultPanel.h"

namespace game {

void RegisterUiDialogsTypes() {
    engine::TypeOf<ATMOfferPanel>();
    engine::TypeOf<HackingItemControl>();
    engine::TypeOf<HackingPanel>();
    engine::TypeOf<HackingResultPanel>();
}

}  // namespace game
