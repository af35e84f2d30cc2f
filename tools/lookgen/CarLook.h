// CarLook: a car's look from a few dimensions: the lower body with bonnet and boot, the cabin with its
// windows and roof, bumpers and lights, four wheels and the two front doors, and what sits on the roof.
// Every number is in the car's own frame (y up, z forward, metres), the frame of the template it dresses.
// The look is a template ("Templates/Looks/Vehicles/<name>.json") that a vehicle template holds as a
// child named "Look"; the car's fields then point into it: the wheel meshes at "Look/Wheels/FrontLeft"
// (FrontRight, RearLeft, RearRight), the doors at "Look/LeftDoor" and "Look/RightDoor".
#pragma once

#include <string>
#include <vector>

#include "tools/lookgen/LookNode.h"

namespace lookgen {

struct CarLook {
    std::string name;
    float width = 1.8f;
    float length = 4.3f;
    float sill = -0.45f;  // the underside of the body
    float belt = 0.15f;   // the top of the doors and bonnet
    float roof = 0.72f;   // the top of the cabin
    // The windscreen's foot and the rear window's foot, along z.
    float cabinFront = 0.7f;
    float cabinBack = -1.2f;
    // The left wheels (the right ones mirror them) and their size.
    engine::Vector3 frontLeftWheel{-0.8f, -0.4f, 1.35f};
    engine::Vector3 rearLeftWheel{-0.8f, -0.4f, -1.35f};
    float wheelRadius = 0.35f;
    float wheelWidth = 0.24f;
    std::string paint = "White";
    // A burned-out wreck: the body charred, no glass, bare rims.
    bool wreck = false;
    // Parts added on top (a roof sign, a light bar), in the car's frame.
    std::vector<LookNode> extras;
};

LookNode BuildCarLook(const CarLook& look);

}  // namespace lookgen
