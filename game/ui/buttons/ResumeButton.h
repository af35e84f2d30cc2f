// ResumeButton: the pause popup's way back into the game: in keyboard mode the cursor is locked and hidden
// again, then the game resumes (Pauser::Resume).
#pragma once

#include "engine/core/Behaviour.h"

namespace game {

class Pauser;

class ResumeButton : public engine::MonoBehaviour {
public:
    void OnClick();

    static void Describe(engine::TypeBuilder<ResumeButton>& t);

private:
    // Runtime state
    engine::Ref<Pauser> pauser;
};

}  // namespace game
