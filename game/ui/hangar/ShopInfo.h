// ShopInfo: what a shop shows of a vehicle template: its display name, its price and its picture.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/data/Field.h"
#include "engine/render/Sprite.h"

namespace game {

class ShopInfo : public engine::MonoBehaviour {
public:
    std::string itemName;
    int price = 0;
    std::shared_ptr<engine::Sprite> image;

    static void Describe(engine::TypeBuilder<ShopInfo>& t) {
        engine::Field(t, "itemName", &ShopInfo::itemName);
        engine::Field(t, "price", &ShopInfo::price);
        engine::Field(t, "image", &ShopInfo::image);
    }
};

}  // namespace game
