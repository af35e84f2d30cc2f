// Parts: the shapes looks are built of, from a few dimensions each, in the frame of the object they are
// added to (y up, z forward, x right; metres). A part that moves is a pivot (an empty object placed where it
// turns) holding its shapes, so code turns the pivot: wheels spin about their local x and steer about y,
// doors swing about their hinge's local y, rotors spin about y, propellers about z, a turret turns about y,
// a leg's hip and knee bend about x.
#pragma once

#include <string>

#include "tools/lookgen/LookNode.h"

namespace lookgen {

// An empty object that its children hang from.
LookNode Pivot(const std::string& name, const engine::Vector3& position = engine::Vector3::zero);
// A box around `center` with the edges `size`.
LookNode Block(const std::string& name, const engine::Vector3& center, const engine::Vector3& size,
               const std::string& paint);
// A cylinder along the axis ('x', 'y' or 'z') through `center`.
LookNode Drum(const std::string& name, const engine::Vector3& center, float radius, float length, char axis,
              const std::string& paint);

// A wheel: the pivot at the hub, a tyre, a rim and a spoke that shows it turning.
LookNode Wheel(const std::string& name, const engine::Vector3& hub, float radius, float width,
               const std::string& tyrePaint = "Tyre", const std::string& rimPaint = "Rim");

// A car door: the pivot on the hinge at its front edge, the panel reaching back `length` from it and
// `height` up from its foot, the window (set in to the cabin's side) `windowHeight` above it. `side` is -1 on
// the left, +1 on the right; the door opens by turning its pivot outwards.
LookNode Door(const std::string& name, const engine::Vector3& hinge, float length, float height,
              float windowHeight, float side, const std::string& paint, const std::string& glassPaint);

// A rotor: the pivot at the hub and `blades` blades of the radius, evenly spread; a propeller is the same
// facing forward.
LookNode Rotor(const std::string& name, const engine::Vector3& hub, float radius, int blades,
               const std::string& paint);
LookNode Propeller(const std::string& name, const engine::Vector3& hub, float radius, int blades,
                   const std::string& paint);

// A turret: the pivot where it turns, its housing and a gun barrel of the length reaching forward.
LookNode Turret(const std::string& name, const engine::Vector3& pivot, const engine::Vector3& housing,
                float barrelLength, float barrelRadius, const std::string& paint);

// A walking leg: the hip pivot, the thigh down to the knee pivot, the shin down to the foot.
LookNode Leg(const std::string& name, const engine::Vector3& hip, float thigh, float shin, float thickness,
             const std::string& paint, const std::string& footPaint);

// The burned-out wreck of a look: the same shapes and pivots (a tank's wreck still turns its turret), every
// paint charred, glass, lights, tyres and trim gone to soot. The root takes the name.
LookNode Wrecked(LookNode look, const std::string& name);

}  // namespace lookgen
