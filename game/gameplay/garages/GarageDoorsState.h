// The states of a garage's sliding doors.
#pragma once

#include "engine/data/EnumCodec.h"

namespace game {

enum class GarageDoorsState { Opening = 0, Closing = 1, Opened = 2, Closed = 3 };

inline engine::EnumNames<GarageDoorsState> DescribeEnum(GarageDoorsState) {
    return {{GarageDoorsState::Opening, "Opening"},
            {GarageDoorsState::Closing, "Closing"},
            {GarageDoorsState::Opened, "Opened"},
            {GarageDoorsState::Closed, "Closed"}};
}

}  // namespace game
