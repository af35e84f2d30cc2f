// PlayerSwitchMoveButton: browses the character selector to the right or to the left.
#pragma once

#include "engine/core/Behaviour.h"

namespace game {

class PlayerSwitch;

class PlayerSwitchMoveButton : public engine::MonoBehaviour {
public:
    // True moves right, false left.
    bool right = true;

    void Awake() override;
    void OnClick();

    static void Describe(engine::TypeBuilder<PlayerSwitchMoveButton>& t);

private:
    // Runtime state
    engine::Ref<PlayerSwitch> playerSwitch;
};

}  // namespace game
