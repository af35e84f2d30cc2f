/*
 * Numbers the vehicle kinds and pairs each value with its text for the engine's enum codec.
 */
#pragma once

#include "engine/data/EnumCodec.h"

namespace game {

// The kinds of vehicles a character can drive.
enum class VehicleType {
    Car = 0,
    Bike = 1,
    Helicopter = 2,
    Bicycle = 3,
    Gyroboard = 4,
    Tank = 5,
    Skateboard = 6,
    Mech = 7,
    Airplane = 8,
};

// The unnamed argument only selects this overload by its type. A new kind needs its pair here as
// well as its enumerator.
inline engine::EnumNames<VehicleType> DescribeEnum(VehicleType) {
    return {{VehicleType::Car, "Car"},
            {VehicleType::Bike, "Bike"},
            {VehicleType::Helicopter, "Helicopter"},
            {VehicleType::Bicycle, "Bicycle"},
            {VehicleType::Gyroboard, "Gyroboard"},
            {VehicleType::Tank, "Tank"},
            {VehicleType::Skateboard, "Skateboard"},
            {VehicleType::Mech, "Mech"},
            {VehicleType::Airplane, "Airplane"}};
}

}  // namespace game
