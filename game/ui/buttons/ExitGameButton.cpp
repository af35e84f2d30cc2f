/*
 * Gives the exit panel its two ways out: OnClick, registered by name, ends the application, while
 * Update polls Escape and shows the main menu panel if Awake found a panels manager.
 */
#include "game/ui/buttons/ExitGameButton.h"

#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "game/core/panels/PanelsManager.h"
#include "game/core/services/ServiceLocator.h"

namespace game {

void ExitGameButton::Describe(engine::TypeBuilder<ExitGameButton>& t) {
    t.Method("OnClick", &ExitGameButton::OnClick);
}

void ExitGameButton::Awake() {
    panelsManager = ServiceLocator::Get<PanelsManager>();
}

void ExitGameButton::Update() {
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape) && panelsManager)
        panelsManager->ShowPanel(PanelType::MainMenu);
}

void ExitGameButton::OnClick() {
    engine::Application::Quit();
}

}  // namespace game
