// FpsWeapon: a first-person gun model shown while the player aims through the scope.
#pragma once

#include "engine/core/Behaviour.h"
#include "game/player/weapons/GunType.h"

namespace game {

class FpsWeapon : public engine::MonoBehaviour {
public:
    GunType type = GunType::Unknown;
    float fieldOfView = 30.0f;

    static void Describe(engine::TypeBuilder<FpsWeapon>& t);
};

}  // namespace game
