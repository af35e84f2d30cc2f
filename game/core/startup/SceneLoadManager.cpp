/*
 * Switches between the menu and game scenes, raising the loading overlay before the load is
 * requested. Both object references are optional and are skipped when unset.
 */
#include "game/core/startup/SceneLoadManager.h"

#include "engine/core/Time.h"
#include "engine/data/Field.h"
#include "engine/scene/SceneManager.h"
#include "game/core/startup/AdsManager.h"

namespace game {

void SceneLoadManager::Describe(engine::TypeBuilder<SceneLoadManager>& t) {
    engine::Field(t, "_buttonmain", &SceneLoadManager::_buttonmain);
    engine::Field(t, "_loading", &SceneLoadManager::_loading);
    t.Method("LoadMainMenu", &SceneLoadManager::LoadMainMenu).Method("LoadGame", &SceneLoadManager::LoadGame);
}

void SceneLoadManager::LoadMainMenu() {
    // The time scale is global and outlives the scene, so a paused game would otherwise leave the
    // menu frozen.
    engine::Time::SetTimeScale(1.0f);
    if (_loading)
        _loading->SetActive(true);
    engine::SceneManager::LoadScene(MENU_SCENE);
}

void SceneLoadManager::LoadGame() {
    // The ad is requested before the scene load; without an ads manager the game simply starts.
    if (AdsManager* ads = AdsManager::Instance())
        ads->ShowAds(true);
    if (_buttonmain)
        _buttonmain->SetActive(false);
    if (_loading)
        _loading->SetActive(true);
    engine::SceneManager::LoadScene(GAME_SCENE);
}

}  // namespace game
