// The slots the player's dogs are equipped in; the saved slot of a dog is this value as a number.
#pragma once

#include "engine/data/EnumCodec.h"

namespace game {

enum class DogSlot { None = 0, Primary = 1, Secondary = 2, Tertiary = 3 };

inline engine::EnumNames<DogSlot> DescribeEnum(DogSlot) {
    return {{DogSlot::None, "None"},
            {DogSlot::Primary, "Primary"},
            {DogSlot::Secondary, "Secondary"},
            {DogSlot::Tertiary, "Tertiary"}};
}

}  // namespace game
