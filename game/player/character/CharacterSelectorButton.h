// CharacterSelectorButton: opens the character selector with the clothes-shop camera.
#pragma once

#include "engine/core/Behaviour.h"

namespace game {

class CameraManager;
class PanelsManager;

class CharacterSelectorButton : public engine::MonoBehaviour {
public:
    void Awake() override;
    void OnClick();

    static void Describe(engine::TypeBuilder<CharacterSelectorButton>& t);

private:
    // Runtime state
    engine::Ref<PanelsManager> panelsManager;
    engine::Ref<CameraManager> cameraManager;
};

}  // namespace game
