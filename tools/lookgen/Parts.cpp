/*
 * Builds small trees of LookNode by value: Block and Drum make single painted shapes, and the
 * other builders hang those shapes from an empty node placed where the part turns. Children are
 * placed relative to that node, so turning it carries them along. Wrecked goes the other way,
 * taking a finished tree and repainting its shapes without touching their layout.
 */
#include "tools/lookgen/Parts.h"

#include <set>

namespace lookgen {

using engine::Vector3;

LookNode Pivot(const std::string& name, const Vector3& position) {
    LookNode node;
    node.name = name;
    node.position = position;
    return node;
}

LookNode Block(const std::string& name, const Vector3& center, const Vector3& size,
               const std::string& paint) {
    LookNode node;
    node.name = name;
    node.position = center;
    node.scale = size;
    node.shape = "Cube";
    node.paint = paint;
    return node;
}

LookNode Drum(const std::string& name, const Vector3& center, float radius, float length, char axis,
              const std::string& paint) {
    LookNode node;
    node.name = name;
    node.position = center;
    // The built-in cylinder stands along y, 1 across and 2 high.
    node.scale = Vector3(2 * radius, length / 2, 2 * radius);
    // A quarter turn about z lays the upright cylinder along x, and one about x lays it along z. A
    // letter other than 'x' or 'z' leaves it standing along y.
    node.rotation = axis == 'x' ? Vector3(0, 0, 90) : (axis == 'z' ? Vector3(90, 0, 0) : Vector3::zero);
    node.shape = "Cylinder";
    node.paint = paint;
    return node;
}

LookNode Wheel(const std::string& name, const Vector3& hub, float radius, float width,
               const std::string& tyrePaint, const std::string& rimPaint) {
    LookNode wheel;
    wheel.name = name;
    wheel.position = hub;
    wheel.Add(Drum("Tyre", Vector3::zero, radius, width, 'x', tyrePaint));
    // The rim is wider than the tyre by 0.02 and the spoke by 0.04, so each stands 0.01 further
    // out per side and no two faces share a plane.
    wheel.Add(Drum("Rim", Vector3::zero, radius * 0.6f, width + 0.02f, 'x', rimPaint));
    wheel.Add(Block("Spoke", Vector3::zero, {width + 0.04f, radius * 1.1f, radius * 0.18f}, tyrePaint));
    return wheel;
}

LookNode Door(const std::string& name, const Vector3& hinge, float length, float height, float windowHeight,
              float side, const std::string& paint, const std::string& glassPaint) {
    LookNode door;
    door.name = name;
    door.position = hinge;
    door.Add(Block("Panel", {side * 0.02f, height / 2, -length / 2}, {0.05f, height, length}, paint));
    // With no window height the door is the panel alone. The glass runs from 0.025 to length -
    // 0.125 behind the hinge, so a 1 m door has it from 0.025 to 0.875; the length must exceed
    // 0.15.
    if (windowHeight > 0)
        door.Add(Block("Window", {-side * 0.07f, height + windowHeight / 2, -length / 2 + 0.05f},
                       {0.03f, windowHeight, length - 0.15f}, glassPaint));
    return door;
}

LookNode Rotor(const std::string& name, const Vector3& hub, float radius, int blades,
               const std::string& paint) {
    LookNode rotor;
    rotor.name = name;
    rotor.position = hub;
    rotor.Add(Drum("Hub", Vector3::zero, 0.12f, 0.15f, 'y', paint));
    for (int i = 0; i < blades; ++i) {
        LookNode arm;
        arm.name = "Blade " + std::to_string(i + 1);
        // Four blades stand at 0, 90, 180 and 270 degrees. With no blades the loop does not run,
        // so there is no division by zero.
        arm.rotation = Vector3(0, 360.0f * static_cast<float>(i) / static_cast<float>(blades), 0);
        arm.Add(Block("Blade", {0, 0, radius / 2}, {0.18f, 0.03f, radius}, paint));
        rotor.Add(arm);
    }
    return rotor;
}

LookNode Propeller(const std::string& name, const Vector3& hub, float radius, int blades,
                   const std::string& paint) {
    // The tilt goes on an inner node, so the outer pivot keeps its own axes and code can turn the
    // propeller about z.
    LookNode propeller = Rotor(name, hub, radius, blades, paint);
    // The rotor's up axis turned to point forward.
    LookNode disc;
    disc.name = "Blades";
    disc.rotation = Vector3(90, 0, 0);
    // The hub and blades must be taken out before the next line replaces the list with the disc
    // alone.
    disc.children = std::move(propeller.children);
    propeller.children = {disc};
    return propeller;
}

LookNode Turret(const std::string& name, const Vector3& pivot, const Vector3& housing, float barrelLength,
                float barrelRadius, const std::string& paint) {
    LookNode turret;
    turret.name = name;
    turret.position = pivot;
    turret.Add(Block("Housing", {0, housing.y / 2, 0}, housing, paint));
    // Half the housing plus half the barrel puts the barrel's back end on the housing's front
    // face.
    turret.Add(Drum("Barrel", {0, housing.y / 2, housing.z / 2 + barrelLength / 2}, barrelRadius,
                    barrelLength, 'z', paint));
    return turret;
}

LookNode Leg(const std::string& name, const Vector3& hip, float thigh, float shin, float thickness,
             const std::string& paint, const std::string& footPaint) {
    LookNode leg;
    leg.name = name;
    leg.position = hip;
    leg.Add(Block("Thigh", {0, -thigh / 2, 0}, {thickness, thigh, thickness}, paint));
    LookNode knee;
    knee.name = "Knee";
    // The knee hangs from the hip at the thigh's lower end, so bending the hip carries the shin
    // and foot with it.
    knee.position = {0, -thigh, 0};
    knee.Add(Block("Shin", {0, -shin / 2, 0}, {thickness * 0.85f, shin, thickness * 0.85f}, paint));
    knee.Add(Block("Foot", {0, -shin, thickness * 0.4f},
                   {thickness * 1.2f, thickness * 0.4f, thickness * 2.0f}, footPaint));
    leg.Add(knee);
    return leg;
}

namespace {

// Empty nodes keep their paint, since they draw nothing, but their children are still visited. The
// choice goes by paint name, so a new dark or glassy paint turns "Charred" unless it is added to
// the set.
void Char(LookNode& node) {
    if (!node.shape.empty()) {
        static const std::set<std::string> sooty = {"Black",     "Glass",     "Tyre",
                                                    "Headlight", "Taillight", "Soot"};
        node.paint = sooty.count(node.paint) ? "Soot" : "Charred";
    }
    for (LookNode& child : node.children)
        Char(child);
}

}  // namespace

LookNode Wrecked(LookNode look, const std::string& name) {
    Char(look);
    look.name = name;
    return look;
}

}  // namespace lookgen
