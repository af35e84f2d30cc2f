// CrimeType: the crimes that raise the wanted level, each with its own weight on the crime manager.
#pragma once

namespace game {

enum class CrimeType {
    KillPerson = 0,
    PunchPerson = 1,
    ShotPerson = 2,
    HitPersonByVehicle = 3,
    StealVehicle = 4,
    KillPersonGanster = 5,
};

}  // namespace game
