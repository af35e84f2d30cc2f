// GunLoad: the ammunition an ammunition pick-up holds for one gun type.
#pragma once

#include "engine/core/TypeRegistry.h"
#include "game/core/saves/SavedNumbers.h"
#include "game/player/weapons/GunType.h"

namespace game {

struct GunLoad {
    GunType gunType = GunType::Unknown;
    int ammo = 0;  // rounds for the magazine
    int reserveAmmo = 0;

    GunLoad() = default;
    GunLoad(GunType gunType, int ammo, int reserveAmmo)
        : gunType(gunType), ammo(ammo), reserveAmmo(reserveAmmo) {}

    int GetTotalAmmo() const { return SaturatingAdd(ammo, reserveAmmo); }

    static void Describe(engine::TypeBuilder<GunLoad>& t);
};

}  // namespace game
