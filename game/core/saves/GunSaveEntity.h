// One gun type's saved ownership and ammunition, a child of the player save.
#pragma once

#include <string>

#include "game/core/saves/AbstractSaveEntity.h"
#include "game/player/weapons/GunType.h"

namespace game {

class GunSaveEntity : public AbstractSaveEntity {
public:
    GunSaveEntity(const std::string& parentKey, const std::string& key, game::GunType gunType,
                  bool isGrenade);

    game::GunType GunType() const { return gunType_; }
    bool IsGrenade() const { return isGrenade_; }
    // Neither a grenade type nor the sticky rocket.
    bool IsGun() const { return !isGrenade_ && gunType_ != game::GunType::StickyRocket; }

    bool buyed = false;
    int ammo = 0;         // rounds in the gun; for grenade types and the sticky rocket, the number held
    int ammoReserve = 0;  // rounds in reserve

    void Delete() override;
    void Dump() override;
    bool SaveData(bool includeChildren) override;
    void LoadData() override;

private:
    game::GunType gunType_;
    bool isGrenade_;
};

}  // namespace game
