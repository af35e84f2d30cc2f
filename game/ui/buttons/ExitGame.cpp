/*
 * Polls Escape every frame and shows the exit panel when no condition forbids it. A press while
 * that panel is already active is ignored here, which leaves the key to whatever the panel itself
 * does with it.
 */
#include "game/ui/buttons/ExitGame.h"

#include "engine/data/Field.h"
#include "engine/input/Input.h"
#include "game/core/panels/PanelsManager.h"
#include "game/core/services/ServiceLocator.h"

namespace game {

void ExitGame::Describe(engine::TypeBuilder<ExitGame>& t) {
    engine::Field(t, "Banner", &ExitGame::Banner);
}

void ExitGame::Awake() {
    panelsManager = ServiceLocator::Get<PanelsManager>();
}

void ExitGame::Update() {
    if (!engine::Input::GetKeyDown(engine::KeyCode::Escape) || Banner || !panelsManager)
        return;
    if (panelsManager->ModalDialogShown() || panelsManager->CompareActivePanel(PanelType::ExitGame))
        return;
    panelsManager->ShowPanel(PanelType::ExitGame);
}

}  // namespace game
