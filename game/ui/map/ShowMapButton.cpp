#include "game/ui/map/ShowMapButton.h"

#include "game/core/input/InputUtils.h"
#include "game/core/panels/PanelsManager.h"
#include "game/core/services/ServiceLocator.h"

namespace game {

void ShowMapButton::Awake() {
    panelsManager = ServiceLocator::Get<PanelsManager>();
}

void ShowMapButton::Update() {
    if (InputUtils::Map.IsDown())
        ShowBigMap();
}

void ShowMapButton::OnPointerDown(engine::PointerEventData& eventData) {
    (void)eventData;
    ShowBigMap();
}

void ShowMapButton::ShowBigMap() {
    // Shown once: a key and a press in the same frame must not make the map its own way back.
    if (panelsManager && !panelsManager->CompareActivePanel(PanelType::Map))
        panelsManager->ShowPanel(PanelType::Map);
}

void ShowMapButton::Describe(engine::TypeBuilder<ShowMapButton>& t) {
    t.Method("ShowBigMap", &ShowMapButton::ShowBigMap);
}

}  // namespace game
