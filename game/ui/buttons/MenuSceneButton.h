// MenuSceneButton: back to the main menu: the time scale back to 1, then the menu loads behind the loading
// screen (SceneLoadManager::LoadMainMenu).
#pragma once

#include "engine/core/Behaviour.h"

namespace game {

class SceneLoadManager;

class MenuSceneButton : public engine::MonoBehaviour {
public:
    void OnClick();

    static void Describe(engine::TypeBuilder<MenuSceneButton>& t);

private:
    // Runtime state
    engine::Ref<SceneLoadManager> sceneLoadManager;
};

}  // namespace game
