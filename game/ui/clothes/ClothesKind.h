// The kinds of wearable items on a character model; the wardrobe shows one item of each kind (or none
// for the optional ones).
#pragma once

#include "engine/data/EnumCodec.h"

namespace game {

enum class ClothesKind {
    Unsorted = 0,
    Shirt = 1,
    Pants = 2,
    Hat = 3,
    Glasses = 4,
    Mask = 5,
    Face = 6,
    Skin = 7,
    Outfit = 8,
    Scarf = 9,
    Bag = 10,
    Holster = 11,
    Pocket = 12,
};

inline engine::EnumNames<ClothesKind> DescribeEnum(ClothesKind) {
    return {{ClothesKind::Unsorted, "Unsorted"}, {ClothesKind::Shirt, "Shirt"},
            {ClothesKind::Pants, "Pants"},       {ClothesKind::Hat, "Hat"},
            {ClothesKind::Glasses, "Glasses"},   {ClothesKind::Mask, "Mask"},
            {ClothesKind::Face, "Face"},         {ClothesKind::Skin, "Skin"},
            {ClothesKind::Outfit, "Outfit"},     {ClothesKind::Scarf, "Scarf"},
            {ClothesKind::Bag, "Bag"},           {ClothesKind::Holster, "Holster"},
            {ClothesKind::Pocket, "Pocket"}};
}

}  // namespace game
