// PauseButton: the HUD's pause button. A click pauses the game with the pause popup (Pauser::Pause); so
// does sending the application to the background.
#pragma once

#include "engine/core/Behaviour.h"

namespace game {

class Pauser;

class PauseButton : public engine::MonoBehaviour {
public:
    void OnClick();
    void OnApplicationPause(bool paused) override;

    static void Describe(engine::TypeBuilder<PauseButton>& t);

private:
    Pauser* FindPauser();

    // Runtime state
    engine::Ref<Pauser> pauser;
};

}  // namespace game
