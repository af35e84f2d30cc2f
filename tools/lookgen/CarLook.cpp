#include "tools/lookgen/CarLook.h"

#include "tools/lookgen/Parts.h"

namespace lookgen {

using engine::Vector3;

LookNode BuildCarLook(const CarLook& c) {
    const std::string paint = c.wreck ? "Charred" : c.paint;
    const std::string glass = c.wreck ? "Soot" : "Glass";
    const std::string trim = c.wreck ? "Soot" : "Black";
    LookNode look;
    look.name = c.name;

    LookNode& body = look.Add(Pivot("Body"));
    const float halfLength = c.length / 2;
    const float lowerHeight = c.belt - c.sill;
    // The lower body between the wheel arches, the bonnet ahead of the cabin, the boot behind it.
    body.Add(
        Block("Lower", {0, c.sill + lowerHeight / 2, 0}, {c.width, lowerHeight, c.length - 0.1f}, paint));
    const float cabinWidth = c.width - 0.16f;
    const float cabinHeight = c.roof - c.belt;
    const float cabinLength = c.cabinFront - c.cabinBack;
    const float cabinMiddle = (c.cabinFront + c.cabinBack) / 2;
    // The cabin: the glass all round under a roof slab, with pillars at its corners.
    body.Add(Block("Glasshouse", {0, c.belt + cabinHeight / 2, cabinMiddle},
                   {cabinWidth - 0.02f, cabinHeight - 0.04f, cabinLength - 0.25f}, glass));
    body.Add(Block("Roof", {0, c.roof - 0.03f, cabinMiddle - 0.05f}, {cabinWidth, 0.06f, cabinLength - 0.55f},
                   paint));
    for (float side : {-1.0f, 1.0f}) {
        body.Add(Block(side < 0 ? "Pillar FL" : "Pillar FR",
                       {side * (cabinWidth / 2 - 0.04f), c.belt + cabinHeight / 2, c.cabinFront - 0.25f},
                       {0.07f, cabinHeight, 0.08f}, paint));
        body.Add(Block(side < 0 ? "Pillar RL" : "Pillar RR",
                       {side * (cabinWidth / 2 - 0.04f), c.belt + cabinHeight / 2, c.cabinBack + 0.25f},
                       {0.07f, cabinHeight, 0.1f}, paint));
    }
    // Bumpers and lights.
    body.Add(
        Block("Front Bumper", {0, c.sill + 0.1f, halfLength - 0.03f}, {c.width + 0.02f, 0.18f, 0.12f}, trim));
    body.Add(
        Block("Rear Bumper", {0, c.sill + 0.1f, -halfLength + 0.03f}, {c.width + 0.02f, 0.18f, 0.12f}, trim));
    for (float side : {-1.0f, 1.0f}) {
        body.Add(Block(side < 0 ? "Headlight L" : "Headlight R",
                       {side * (c.width / 2 - 0.25f), c.belt - 0.12f, halfLength - 0.04f},
                       {0.32f, 0.12f, 0.04f}, c.wreck ? "Soot" : "Headlight"));
        body.Add(Block(side < 0 ? "Taillight L" : "Taillight R",
                       {side * (c.width / 2 - 0.2f), c.belt - 0.12f, -halfLength + 0.04f},
                       {0.28f, 0.12f, 0.04f}, c.wreck ? "Soot" : "Taillight"));
    }

    LookNode& wheels = look.Add(Pivot("Wheels"));
    const std::string tyre = c.wreck ? "Soot" : "Tyre";
    const std::string rim = c.wreck ? "Charred" : "Rim";
    const Vector3 fl = c.frontLeftWheel, rl = c.rearLeftWheel;
    wheels.Add(Wheel("FrontLeft", fl, c.wheelRadius, c.wheelWidth, tyre, rim));
    wheels.Add(Wheel("FrontRight", {-fl.x, fl.y, fl.z}, c.wheelRadius, c.wheelWidth, tyre, rim));
    wheels.Add(Wheel("RearLeft", rl, c.wheelRadius, c.wheelWidth, tyre, rim));
    wheels.Add(Wheel("RearRight", {-rl.x, rl.y, rl.z}, c.wheelRadius, c.wheelWidth, tyre, rim));

    // The front doors hang at the windscreen's foot and reach back past the middle of the cabin.
    const float doorLength = (c.cabinFront - cabinMiddle) + 0.2f;
    const float doorFoot = c.sill + 0.08f;
    for (float side : {-1.0f, 1.0f})
        look.Add(Door(side < 0 ? "LeftDoor" : "RightDoor",
                      {side * (c.width / 2 + 0.005f), doorFoot, c.cabinFront}, doorLength, c.belt - doorFoot,
                      c.wreck ? 0.0f : cabinHeight - 0.1f, side, paint, glass));
    for (const LookNode& extra : c.extras)
        look.Add(extra);
    return look;
}

}  // namespace lookgen
