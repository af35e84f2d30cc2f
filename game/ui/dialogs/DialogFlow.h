// DialogFlow: opens the modal dialogs (quests, ATM, hacking) over the HUD and brings the HUD back when
// they close. Opening pauses the game and shows the dialog's panel; closing resumes the game and shows
// again the HUD panel that was active when the dialog opened (the on-foot panel when a dialog was).
#pragma once

#include "game/core/panels/PanelType.h"

namespace game {

class AbstractPanel;
class Pauser;

class DialogFlow {
public:
    DialogFlow() = delete;

    // The HUD panel shown now, or the on-foot panel while a dialog (or nothing) is shown.
    static PanelType HudPanel();
    // Pauses and shows the dialog; none, with an error and the game not paused, when the scene has no
    // such panel or no pause service.
    static AbstractPanel* Open(Pauser* pauser, PanelType dialog);
    // Resumes and, while a dialog is still the active panel, shows the HUD panel.
    static void Close(Pauser* pauser, PanelType hudPanel);
};

}  // namespace game
