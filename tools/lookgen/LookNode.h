// LookNode: a drawn part of a look template (a built-in shape in a palette colour, or an empty pivot that
// its children turn with), and the template file of a tree of them.
#pragma once

#include <string>
#include <vector>

#include "engine/math/Vector3.h"

namespace lookgen {

struct LookNode {
    std::string name;
    engine::Vector3 position;
    engine::Vector3 rotation;  // Euler degrees
    engine::Vector3 scale = engine::Vector3::one;
    std::string shape;  // "Cube", "Cylinder", "Sphere", "Capsule" (built-in meshes); empty for a pivot
    std::string paint;  // a palette colour (Palette.h)
    float spin = 0.0f;  // degrees per second it turns about its own y (a game::Rotate on it); 0: still
    // A still game::RotateObject about spinnerAxis (its own x unless set) that the vehicle's code sets
    // spinning (wheels, cranks, rotors).
    bool spinner = false;
    engine::Vector3 spinnerAxis = engine::Vector3::right;
    std::vector<LookNode> children;

    // Adds a child and returns it, for building a subtree in place.
    LookNode& Add(LookNode child) {
        children.push_back(std::move(child));
        return children.back();
    }
};

// {"root": ...}: the template file; shapes are drawn with the palette's materials.
std::string TemplateText(const LookNode& root);

}  // namespace lookgen
