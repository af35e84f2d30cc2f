// BlockMesh: a mesh made of boxes with flat faces, each box in one sub-mesh and, for skinned meshes, moved
// by one bone.
#pragma once

#include <memory>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/render/Mesh.h"

namespace lookgen {

class BlockMesh {
public:
    explicit BlockMesh(int submeshCount) : triangles_(static_cast<size_t>(submeshCount)) {}

    // A box around `center` with the edges `size`, in the sub-mesh, moved by the bone (-1: none).
    void Add(const engine::Vector3& center, const engine::Vector3& size, int submesh, int bone = -1);
    // The mesh; with bones, every bind pose is the identity (vertices are in their bone's space).
    std::shared_ptr<engine::Mesh> Finish(int boneCount = 0) const;

private:
    std::vector<engine::Vector3> vertices_, normals_;
    std::vector<std::vector<int>> triangles_;
    std::vector<engine::BoneWeight> weights_;
};

}  // namespace lookgen
