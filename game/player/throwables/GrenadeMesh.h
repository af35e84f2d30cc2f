// GrenadeMesh: the hand-held model of one throwable type, shown while it is thrown.
#pragma once

#include "engine/core/Behaviour.h"
#include "game/player/weapons/GunType.h"

namespace game {

class GrenadeMesh : public engine::MonoBehaviour {
public:
    GunType grenadeType = GunType::Unknown;

    static void Describe(engine::TypeBuilder<GrenadeMesh>& t);
};

}  // namespace game
