/*
 * Start launches a coroutine that waits, begins the load and stores its handle, and Update reads
 * that handle each frame to move the slider.
 */
#include "game/core/startup/Loading.h"

#include "engine/core/Log.h"
#include "engine/data/Field.h"
#include "engine/scene/SceneManager.h"
#include "game/core/localization/LocalizationManager.h"

namespace game {

void Loading::Describe(engine::TypeBuilder<Loading>& t) {
    engine::Field(t, "Level", &Loading::Level);
    engine::Field(t, "loadingUI", &Loading::loadingUI);
}

void Loading::Awake() {
    LocalizationManager::Instance().LoadSystemLanguage();
}

void Loading::Start() {
    StartCoroutine(LoadLevel());
}

engine::IEnumerator Loading::LoadLevel() {
    co_yield engine::WaitForSeconds{WAIT};
    nacitani = true;
    async = engine::SceneManager::LoadSceneAsync(Level);
    // Without a handle no load is under way, so the coroutine ends; Update tests the handle too
    // and leaves the slider alone.
    if (!async)
        co_return;
    co_yield async;
    engine::Debug::Log("Loading complete");
}

void Loading::Update() {
    if (nacitani && async && loadingUI)
        loadingUI->SetValue(async->progress());
}

}  // namespace game
