// CollectableGunLoad: an ammunition pick-up (tagged "GunLoad", with a trigger collider).
#pragma once

#include "game/core/collectables/CollectableItem.h"
#include "game/player/weapons/GunLoad.h"

namespace game {

class CollectableGunLoad : public CollectableItem {
public:
    GunLoad gunLoad;

    static void Describe(engine::TypeBuilder<CollectableGunLoad>& t);
};

}  // namespace game
