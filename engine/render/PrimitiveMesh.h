// The built-in shapes, centred on the origin: a unit cube, a sphere of diameter 1, a capsule and a cylinder
// of radius 0.5 and height 2 along y, a 10 x 10 plane on x and z facing up, and a unit cube whose faces are
// 8 x 8 grids (for meshes that dent).
#pragma once

#include <memory>

#include "engine/render/Mesh.h"

namespace engine {

enum class PrimitiveType { Sphere = 0, Capsule = 1, Cylinder = 2, Cube = 3, Plane = 4, SubdividedCube = 5 };

// A new mesh of the shape (each call makes its own, so deforming one leaves the others alone).
std::shared_ptr<Mesh> CreatePrimitiveMesh(PrimitiveType type);

}  // namespace engine
