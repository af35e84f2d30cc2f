// The enemy tank's states: it waits, drives toward the player until he is within range, attacks while it
// sees him, or lies destroyed.
#pragma once

#include "game/ai/enemies/EnemyVehicleAIStates.h"

namespace game {

class TankAIController;

using TankAIState = EnemyVehicleAIState;
using TankAIStateIdle = EnemyVehicleAIStateIdle<TankAIController>;
using TankAIStateGoToWeaponRange = EnemyVehicleAIStateGoToWeaponRange<TankAIController>;
using TankAIStateAttack = EnemyVehicleAIStateAttack<TankAIController>;
using TankAIStateDead = EnemyVehicleAIStateDead<TankAIController>;

}  // namespace game
