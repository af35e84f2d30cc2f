/*
 * Leaves for the main menu through the scene load manager, looked up at the first click and kept.
 */
#include "game/ui/buttons/MenuSceneButton.h"

#include "engine/core/Time.h"
#include "game/core/services/ServiceLocator.h"
#include "game/core/startup/SceneLoadManager.h"

namespace game {

void MenuSceneButton::Describe(engine::TypeBuilder<MenuSceneButton>& t) {
    t.Method("OnClick", &MenuSceneButton::OnClick);
}

void MenuSceneButton::OnClick() {
    // The time scale is global, so a paused game's value would otherwise outlast the scene.
    engine::Time::SetTimeScale(1.0f);
    if (!sceneLoadManager)
        sceneLoadManager = ServiceLocator::Get<SceneLoadManager>();
    if (sceneLoadManager)
        sceneLoadManager->LoadMainMenu();
}

}  // namespace game
