// TargetMode: what the target driver drives to: its target object or point (Default), or a point on the
// lane network that slides ahead along the lane as the car reaches it (Road, RoadPoint).
#pragma once

#include "engine/data/EnumCodec.h"

namespace game {

enum class TargetMode { Default = 0, Road = 1, RoadPoint = 2 };

inline engine::EnumNames<TargetMode> DescribeEnum(TargetMode) {
    return {
        {TargetMode::Default, "Default"}, {TargetMode::Road, "Road"}, {TargetMode::RoadPoint, "RoadPoint"}};
}

}  // namespace game
