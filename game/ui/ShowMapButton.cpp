/*
 * Opens the map panel from two inputs: a pointer press on this object and the map key, polled
 * every frame. Both end in ShowBigMap, which does nothing unless Awake found a panels manager.
 */
#include "game/ui/ShowMapButton.h"

#include "game/core/InputUtils.h"
#include "game/core/PanelsManager.h"
#include "game/core/ServiceLocator.h"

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
    if (panelsManager)
        panelsManager->ShowPanel(PanelType::Map);
}

void ShowMapButton::Describe(engine::TypeBuilder<ShowMapButton>& t) {
    t.Method("ShowBigMap", &ShowMapButton::ShowBigMap);
}

}  // namespace game
