/*
 * Shows the panel chosen in the data field panelType when OnClick is called by name. The panels
 * manager is looked up at the first click, and again on later clicks for as long as none is found.
 */
#include "game/ui/buttons/ShowPanelButton.h"

#include "engine/data/Field.h"
#include "game/core/panels/PanelsManager.h"
#include "game/core/services/ServiceLocator.h"

namespace game {

void ShowPanelButton::Describe(engine::TypeBuilder<ShowPanelButton>& t) {
    engine::Field(t, "panelType", &ShowPanelButton::panelType);
    engine::Field(t, "_buttonMain", &ShowPanelButton::_buttonMain);
    t.Method("OnClick", &ShowPanelButton::OnClick);
}

void ShowPanelButton::OnClick() {
    if (!panelsManager)
        panelsManager = ServiceLocator::Get<PanelsManager>();
    if (panelsManager)
        panelsManager->ShowPanel(panelType);
    if (_buttonMain)
        _buttonMain->SetActive(false);
}

}  // namespace game
