// The kinds of guns and throwables; they also key the gun saves and the gun templates.
#pragma once

#include <string>

#include "engine/data/EnumCodec.h"

namespace game {

enum class GunType {
    Unknown = 0,  // no gun: bare hands
    Pistol = 1,
    Cq16 = 2,
    Rpg = 3,
    Revolver = 4,
    Carbine = 5,
    Qk47 = 6,
    Minigun = 7,
    Shotgun = 8,
    Grenade = 9,
    Molotov = 10,
    Flamethrower = 11,
    AcidCannon = 12,
    Beam = 13,
    StickyRocket = 14,
};

engine::EnumNames<GunType> DescribeEnum(GunType);

// The value's name ("Pistol"); the number for a value outside the enumeration.
std::string GunTypeName(GunType type);

}  // namespace game
