// Loading: the loading screen. When created it loads the text table of the device's language; at its first
// frame it waits 3 seconds, then loads the scene with build index Level asynchronously and shows the
// load's progress in its slider.
#pragma once

#include <memory>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Behaviour.h"
#include "engine/ui/Slider.h"

namespace game {

class Loading : public engine::MonoBehaviour {
public:
    static constexpr float WAIT = 3.0f;

    // Build index of the scene to load.
    int Level = 1;
    engine::Ref<engine::Slider> loadingUI;

    // Runtime state
    std::shared_ptr<engine::AsyncOperation> async;
    // The load has started.
    bool nacitani = false;

    void Awake() override;
    void Start() override;
    void Update() override;

    static void Describe(engine::TypeBuilder<Loading>& t);

private:
    engine::IEnumerator LoadLevel();
};

}  // namespace game
