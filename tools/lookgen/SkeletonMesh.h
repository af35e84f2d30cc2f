// SkeletonMesh: the bare skeleton a person leaves after dying by fire, acid, electricity or a laser, as one
// skinned mesh of thin blocks over the skeleton rig's bones (a skull, a spine with ribs, a pelvis, two
// bones in each forearm, the long bones of the limbs, hands and feet at their ends), in one material.
// Like the figure, vertices are in their bone's own space.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Mesh;
}

namespace lookgen {

// The bones in the order of the renderer's bone list, below the skeleton's root (the skeleton rig has
// no hand, foot or toe bones).
const std::vector<std::string>& SkeletonBonePaths();

// "Meshes/Figures/Skeleton".
std::shared_ptr<engine::Mesh> BuildSkeletonMesh();

}  // namespace lookgen
