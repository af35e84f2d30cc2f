// TargetCursorType: the icon kind of a map target.
#pragma once

#include "engine/data/EnumCodec.h"

namespace game {

// Names the kinds of target the map can point at, each tied to a fixed number and, below, to a
// string. None has no icon of its own: MiniMap::IconFor answers it with the taxi icon.
enum class TargetCursorType {
    None = 0,
    Taxi = 1,
    Fire = 2,
    Ambulance = 3,
    Container = 4,
    Landfill = 5,
    Objective = 6,
    BusStop = 7,
    Police = 8,
};

// The unnamed parameter serves to pick this overload by type. A new value needs a row here too.
inline engine::EnumNames<TargetCursorType> DescribeEnum(TargetCursorType) {
    return {{TargetCursorType::None, "None"},           {TargetCursorType::Taxi, "Taxi"},
            {TargetCursorType::Fire, "Fire"},           {TargetCursorType::Ambulance, "Ambulance"},
            {TargetCursorType::Container, "Container"}, {TargetCursorType::Landfill, "Landfill"},
            {TargetCursorType::Objective, "Objective"}, {TargetCursorType::BusStop, "BusStop"},
            {TargetCursorType::Police, "Police"}};
}

}  // namespace game
