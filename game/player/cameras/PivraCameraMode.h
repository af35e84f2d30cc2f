// What the orbit camera follows: the player on foot, a vehicle, or a wreck.
#pragma once

namespace game {

enum class PivraCameraMode {
    Player = 0,
    Vehicle = 1,
    Wreck = 2,
};

}  // namespace game
