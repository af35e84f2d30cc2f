// CarDriveType: which wheels of a car the motor drives.
#pragma once

#include "engine/data/EnumCodec.h"

namespace game {

enum class CarDriveType { FrontWheelDrive = 0, RearWheelDrive = 1, FourWheelDrive = 2 };

inline engine::EnumNames<CarDriveType> DescribeEnum(CarDriveType) {
    return {{CarDriveType::FrontWheelDrive, "FrontWheelDrive"},
            {CarDriveType::RearWheelDrive, "RearWheelDrive"},
            {CarDriveType::FourWheelDrive, "FourWheelDrive"}};
}

}  // namespace game
