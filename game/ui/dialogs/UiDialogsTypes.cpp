/*
 * Instantiates the engine's type lookup for the dialog classes, one call each, and drops what the
 * calls return, because only their registering effect is wanted here.
 */
#include "game/ui/dialogs/UiDialogsTypes.h"

#include "engine/core/TypeRegistry.h"
#include "game/ui/dialogs/ATMOfferPanel.h"
#include "game/ui/dialogs/ConfirmDialog.h"
#include "game/ui/dialogs/HackingItemControl.h"
#include "game/ui/dialogs/HackingPanel.h"
#include "game/ui/dialogs/HackingResultPanel.h"
#include "game/ui/dialogs/QuestCompletedPanel.h"
#include "game/ui/dialogs/QuestFailedPanel.h"
#include "game/ui/dialogs/QuestItemControl.h"
#include "game/ui/dialogs/QuestNotificationPanel.h"
#include "game/ui/dialogs/QuestOfferPanel.h"

namespace game {

// This has to run before data that names one of these dialogs is read. Each call needs the
// complete class, which is why every dialog's header is included above.
void RegisterUiDialogsTypes() {
    engine::TypeOf<ATMOfferPanel>();
    engine::TypeOf<ConfirmDialog>();
    engine::TypeOf<HackingItemControl>();
    engine::TypeOf<HackingPanel>();
    engine::TypeOf<HackingResultPanel>();
    engine::TypeOf<QuestCompletedPanel>();
    engine::TypeOf<QuestFailedPanel>();
    engine::TypeOf<QuestItemControl>();
    engine::TypeOf<QuestNotificationPanel>();
    engine::TypeOf<QuestOfferPanel>();
}

}  // namespace game
