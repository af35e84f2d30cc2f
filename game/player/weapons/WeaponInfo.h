// WeaponInfo: names the throwable a grenade template stands for and the icon of the HUD's grenade bar.
#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/render/Sprite.h"
#include "game/player/weapons/GunType.h"

namespace game {

class WeaponInfo : public engine::MonoBehaviour {
public:
    GunType gunType = GunType::Unknown;
    std::shared_ptr<engine::Sprite> icon;

    static void Describe(engine::TypeBuilder<WeaponInfo>& t);
};

}  // namespace game
