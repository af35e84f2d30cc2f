// AirplaneShopInfo: an airplane template's shop data: besides the name, price and picture, the fee that
// brings a made airplane back to its spawn place, and a repair price the hangar shows.
#pragma once

#include "game/ui/hangar/ShopInfo.h"

namespace game {

class AirplaneShopInfo : public ShopInfo {
public:
    int respawnPrice = 0;
    int repairPrice = 0;

    static void Describe(engine::TypeBuilder<AirplaneShopInfo>& t) {
        t.Base<ShopInfo>();
        engine::Field(t, "respawnPrice", &AirplaneShopInfo::respawnPrice);
        engine::Field(t, "repairPrice", &AirplaneShopInfo::repairPrice);
    }
};

}  // namespace game
