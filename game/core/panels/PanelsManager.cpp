#include "game/core/panels/PanelsManager.h"

#include "engine/data/Field.h"
#include "game/core/panels/AbstractPanel.h"
#include "game/core/panels/SharedGui.h"
#include "game/core/services/ServiceLocator.h"
#include "game/core/startup/AdsManager.h"

namespace game {

void PanelsManager::Describe(engine::TypeBuilder<PanelsManager>& t) {
    engine::Field(t, "roots", &PanelsManager::roots);
    engine::Field(t, "loadingPanel", &PanelsManager::loadingPanel);
    engine::Field(t, "defaultPanelType", &PanelsManager::defaultPanelType);
}

void PanelsManager::Awake() {
    sharedGui = ServiceLocator::Get<SharedGui>();
    panels.clear();
    for (const auto& root : roots) {
        if (!root)
            continue;
        for (AbstractPanel* panel : root->GetComponentsInChildren<AbstractPanel>(true))
            panels.emplace_back(panel);
    }
    if (loadingPanel)
        loadingPanel->SetActive(true);
}

void PanelsManager::Start() {
    ShowPanel(defaultPanelType);
    if (AdsManager* ads = AdsManager::Instance())
        ads->LoadFullAds();
}

void PanelsManager::SetPanelShown(AbstractPanel& panel, bool shown) {
    panel.gameObject()->SetActive(shown);
    for (const auto& extra : panel.extraPanels)
        if (extra)
            extra->SetActive(shown);
}

AbstractPanel* PanelsManager::ShowPanel(PanelType type) {
    previousPanel = activePanel;
    activePanel = nullptr;
    for (const auto& panel : panels)
        if (panel && panel->GetPanelType() != type)
            SetPanelShown(*panel, false);
    for (const auto& panel : panels) {
        if (panel && panel->GetPanelType() == type) {
            activePanel = panel;
            SetPanelShown(*panel, true);
            break;
        }
    }
    if (type != PanelType::Dead && type != PanelType::Respawn && sharedGui)
        sharedGui->Fix(activePanel.get());
    return activePanel.get();
}

bool PanelsManager::HasPanel(PanelType type) const {
    for (const auto& panel : panels)
        if (panel && panel->GetPanelType() == type)
            return true;
    return false;
}

bool PanelsManager::ModalDialogShown() const {
    return activePanel && IsModalDialog(activePanel->GetPanelType());
}

bool PanelsManager::CompareActivePanel(PanelType type) const {
    return activePanel && activePanel->GetPanelType() == type;
}

}  // namespace game
