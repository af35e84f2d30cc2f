// The damage types; they travel as plain ints. 0 means no type (the death type of a living Health).
#pragma once

namespace game {

struct DamageTypes {
    static constexpr int Punch = 1;
    static constexpr int Shot = 2;
    static constexpr int HitByVehicle = 3;
    static constexpr int Laser = 4;
    static constexpr int Burn = 5;
    static constexpr int GlideCrash = 6;
    static constexpr int Acid = 7;
    static constexpr int FiretruckWater = 8;
    static constexpr int TankSquash = 9;
    static constexpr int Electricity = 10;
    static constexpr int Bite = 11;
};

}  // namespace game
