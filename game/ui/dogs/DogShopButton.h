// DogShopButton: opens the dog shop: only its camera stays on and the dog shop panel shows its dogs.
#pragma once

#include "engine/core/Behaviour.h"

namespace game {

class CameraManager;
class PanelsManager;

class DogShopButton : public engine::MonoBehaviour {
public:
    void Awake() override;
    void OnClick();

    static void Describe(engine::TypeBuilder<DogShopButton>& t);

private:
    // Runtime state
    engine::Ref<CameraManager> cameraManager;
    engine::Ref<PanelsManager> panels;
};

}  // namespace game
