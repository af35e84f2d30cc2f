/*
 * Listens for loaded scenes only while enabled: OnEnable subscribes and OnDisable unsubscribes. A
 * loaded scene starts a delayed Disable, which deactivates the object.
 */
#include "game/core/startup/LoadingSceneWait.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneManager.h"

namespace game {

using engine::Debug;

void LoadingSceneWait::Describe(engine::TypeBuilder<LoadingSceneWait>& t) {
    // Invoke looks the method up by this name, so the text must match the one used in
    // OnSceneLoaded.
    t.Method("Disable", &LoadingSceneWait::Disable);
}

void LoadingSceneWait::OnEnable() {
    Debug::Log("OnEnable called");
    // The handler holds a reference that it checks on each event, so an overlay that no longer
    // exists is skipped instead of called.
    const engine::Ref<LoadingSceneWait> self = this;
    subscription_ =
        engine::SceneManager::sceneLoaded().Add([self](engine::Scene& scene, engine::LoadSceneMode mode) {
            if (LoadingSceneWait* overlay = self.get())
                overlay->OnSceneLoaded(scene, mode);
        });
}

void LoadingSceneWait::OnDisable() {
    Debug::Log("OnDisable");
    engine::SceneManager::sceneLoaded().Remove(subscription_);
    subscription_ = 0;
}

void LoadingSceneWait::OnSceneLoaded(engine::Scene& scene, engine::LoadSceneMode mode) {
    Debug::Log("OnSceneLoaded: " + scene.name());
    Debug::Log(engine::ToDisplayString(mode));
    Invoke("Disable", HIDE_DELAY);
}

void LoadingSceneWait::Disable() {
    gameObject()->SetActive(false);
}

}  // namespace game
