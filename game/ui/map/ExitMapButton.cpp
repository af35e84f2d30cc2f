#include "game/ui/map/ExitMapButton.h"

#include "game/core/panels/AbstractPanel.h"
#include "game/core/panels/PanelsManager.h"
#include "game/core/services/ServiceLocator.h"

namespace game {

void ExitMapButton::Awake() {
    panelsManager = ServiceLocator::Get<PanelsManager>();
}

void ExitMapButton::OnPointerDown(engine::PointerEventData& eventData) {
    (void)eventData;
    if (!panelsManager)
        return;
    AbstractPanel* previous = panelsManager->PreviousPanel();
    // With no panel before the map the on-foot HUD comes back.
    panelsManager->ShowPanel(previous ? previous->GetPanelType() : PanelType::Game);
}

}  // namespace game
