// LoadingSceneWait: a loading overlay that turns itself off 2 seconds after a scene has finished loading.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Scene.h"
#include "engine/scene/LoadSceneMode.h"

namespace game {

class LoadingSceneWait : public engine::MonoBehaviour {
public:
    static constexpr float HIDE_DELAY = 2.0f;

    void OnEnable() override;
    void OnDisable() override;

    void Disable();

    static void Describe(engine::TypeBuilder<LoadingSceneWait>& t);

private:
    void OnSceneLoaded(engine::Scene& scene, engine::LoadSceneMode mode);

    int subscription_ = 0;
};

}  // namespace game
