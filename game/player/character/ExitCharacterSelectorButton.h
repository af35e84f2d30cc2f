// ExitCharacterSelectorButton: leaves the selector with the saved character and colour, writing nothing.
#pragma once

#include "engine/core/Behaviour.h"

namespace game {

class CameraManager;
class PanelsManager;
class PlayerSwitch;

class ExitCharacterSelectorButton : public engine::MonoBehaviour {
public:
    void Awake() override;
    void OnClick();

    static void Describe(engine::TypeBuilder<ExitCharacterSelectorButton>& t);

private:
    // Runtime state
    engine::Ref<PlayerSwitch> playerSwitch;
    engine::Ref<PanelsManager> panelsManager;
    engine::Ref<CameraManager> cameraManager;
};

}  // namespace game
