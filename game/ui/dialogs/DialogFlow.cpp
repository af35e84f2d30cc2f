/*
 * Ties the pause service and the panels manager together for modal dialogs. A caller reads
 * HudPanel before Open, keeps the value while the dialog is up and passes it to Close; nothing is
 * stored here between the calls.
 */
#include "game/ui/dialogs/DialogFlow.h"

#include "engine/core/Log.h"
#include "game/core/panels/AbstractPanel.h"
#include "game/core/panels/PanelsManager.h"
#include "game/core/panels/Pauser.h"
#include "game/core/services/ServiceLocator.h"

namespace game {

namespace {

// Used for the error text; a value missing from the enum's name table gives "Unknown".
std::string_view PanelName(PanelType type) {
    for (const auto& [value, name] : DescribeEnum(type))
        if (value == type)
            return name;
    return "Unknown";
}

}  // namespace

PanelType DialogFlow::HudPanel() {
    auto* panels = ServiceLocator::Get<PanelsManager>(false);
    AbstractPanel* active = panels ? panels->ActivePanel() : nullptr;
    // A dialog's own type is not returned, since Close would then bring that dialog back.
    if (!active || IsModalDialog(active->GetPanelType()))
        return PanelType::Game;
    return active->GetPanelType();
}

AbstractPanel* DialogFlow::Open(Pauser* pauser, PanelType dialog) {
    auto* panels = ServiceLocator::Get<PanelsManager>(false);
    if (!pauser || !panels || !panels->HasPanel(dialog)) {
        // Pausing without a dialog to close would freeze the game for good.
        engine::Debug::LogErrorFormat(
            "The dialog {0} cannot be shown: the scene has no such panel or no pause service.",
            std::string(PanelName(dialog)));
        return nullptr;
    }
    return pauser->PauseWithDialog(dialog);
}

void DialogFlow::Close(Pauser* pauser, PanelType hudPanel) {
    if (pauser)
        pauser->Resume();
    auto* panels = ServiceLocator::Get<PanelsManager>(false);
    AbstractPanel* active = panels ? panels->ActivePanel() : nullptr;
    // If another panel has already replaced the dialog, it is left in place.
    if (active && IsModalDialog(active->GetPanelType()))
        panels->ShowPanel(hudPanel);
}

}  // namespace game
