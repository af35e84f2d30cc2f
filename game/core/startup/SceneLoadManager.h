// SceneLoadManager: the menu's way into the game scene and the game's way back to the menu.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace game {

class SceneLoadManager : public engine::MonoBehaviour {
public:
    static constexpr const char* MENU_SCENE = "Menu";
    static constexpr const char* GAME_SCENE = "SmallCity (Simple)";

    // The menu's main buttons and the loading overlay.
    engine::Ref<engine::GameObject> _buttonmain;
    engine::Ref<engine::GameObject> _loading;

    // Back to the menu at normal speed (also from a paused game).
    void LoadMainMenu();
    // An interstitial without its overlay, then the game scene.
    void LoadGame();

    static void Describe(engine::TypeBuilder<SceneLoadManager>& t);
};

}  // namespace game
