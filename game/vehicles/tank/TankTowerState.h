// TankTowerState: what a turret does each frame: hold still, turn back to its initial pose, follow the
// player's aim point, or follow a target set by the AI.
#pragma once

#include "engine/data/EnumCodec.h"

namespace game {

enum class TankTowerState { Stay = 0, Home = 1, PlayerControl = 2, Target = 3 };

inline engine::EnumNames<TankTowerState> DescribeEnum(TankTowerState) {
    return {{TankTowerState::Stay, "Stay"},
            {TankTowerState::Home, "Home"},
            {TankTowerState::PlayerControl, "PlayerControl"},
            {TankTowerState::Target, "Target"}};
}

// A turret that the tank's manager switches between its states.
class ITankTowerControl {
public:
    virtual ~ITankTowerControl() = default;
    virtual void SetState(TankTowerState state) = 0;
};

}  // namespace game
