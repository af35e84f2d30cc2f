/*
 * Pairs each gun type with its text name and turns a value into that name for messages, falling
 * back to its number.
 */
#include "game/player/weapons/GunType.h"

namespace game {

// The unnamed parameter's value is not used; its type alone selects this overload among those for
// other enums.
engine::EnumNames<GunType> DescribeEnum(GunType) {
    return {{GunType::Unknown, "Unknown"},
            {GunType::Pistol, "Pistol"},
            {GunType::Cq16, "Cq16"},
            {GunType::Rpg, "Rpg"},
            {GunType::Revolver, "Revolver"},
            {GunType::Carbine, "Carbine"},
            {GunType::Qk47, "Qk47"},
            {GunType::Minigun, "Minigun"},
            {GunType::Shotgun, "Shotgun"},
            {GunType::Grenade, "Grenade"},
            {GunType::Molotov, "Molotov"},
            {GunType::Flamethrower, "Flamethrower"},
            {GunType::AcidCannon, "AcidCannon"},
            {GunType::Beam, "Beam"},
            {GunType::StickyRocket, "StickyRocket"}};
}

// Searches the names one by one, which suits such a short table. GunType::Carbine gives "Carbine",
// while a value of 99 matches nothing and gives "99".
std::string GunTypeName(GunType type) {
    for (const auto& [value, name] : engine::EnumCodec<GunType>::Names()) {
        if (value == type)
            return std::string(name);
    }
    return std::to_string(static_cast<int>(type));
}

}  // namespace game
