#include "game/ui/ExitMapButton.h"

#include "game/core/AbstractPanel.h"
#include "game/core/PanelsManager.h"
#include "game/core/ServiceLocator.h"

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
