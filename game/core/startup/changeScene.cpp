/*
 * Loads whatever scene sceneName holds when button() runs; the name is registered as a field, so
 * the target is data, not code.
 */
#include "game/core/startup/changeScene.h"

#include "engine/data/Field.h"
#include "engine/scene/SceneManager.h"

namespace game {

void changeScene::Describe(engine::TypeBuilder<changeScene>& t) {
    engine::Field(t, "sceneName", &changeScene::sceneName);
    t.Method("button", &changeScene::button);
}

void changeScene::button() {
    engine::SceneManager::LoadScene(sceneName);
}

}  // namespace game
