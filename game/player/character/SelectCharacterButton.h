// SelectCharacterButton: confirms the shown character and colour and returns to the main menu.
#pragma once

#include "engine/core/Behaviour.h"

namespace game {

class CameraManager;
class PanelsManager;
class PlayerSwitch;

class SelectCharacterButton : public engine::MonoBehaviour {
public:
    void Awake() override;
    void OnClick();

    static void Describe(engine::TypeBuilder<SelectCharacterButton>& t);

private:
    // Runtime state
    engine::Ref<PlayerSwitch> playerSwitch;
    engine::Ref<PanelsManager> panelsManager;
    engine::Ref<CameraManager> cameraManager;
};

}  // namespace game
