#pragma once

#include "engine/data/EnumCodec.h"

namespace game {

// How the player steers: simplified on-screen controls, full touch controls, or keyboard and mouse.
enum class ControlMode {
    Simple = 1,
    Touch = 2,
    Keyboard = 3,
};

inline engine::EnumNames<ControlMode> DescribeEnum(ControlMode) {
    return {
        {ControlMode::Simple, "Simple"}, {ControlMode::Touch, "Touch"}, {ControlMode::Keyboard, "Keyboard"}};
}

}  // namespace game
