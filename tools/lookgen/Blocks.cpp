#include "tools/lookgen/Blocks.h"

#include "engine/math/Matrix4x4.h"

namespace lookgen {

using engine::Vector3;

void BlockMesh::Add(const Vector3& center, const Vector3& size, int submesh, int bone) {
    const Vector3 half = size * 0.5f;
    const Vector3 axes[3] = {Vector3(half.x, 0, 0), Vector3(0, half.y, 0), Vector3(0, 0, half.z)};
    for (int axis = 0; axis < 3; ++axis) {
        for (float sign : {1.0f, -1.0f}) {
            const Vector3 out = axes[axis] * sign;
            const Vector3 normal = out.normalized();
            Vector3 u = axes[(axis + 1) % 3], v = axes[(axis + 2) % 3];
            // Front faces wind so that Cross(b - a, c - a) points out.
            if (Vector3::Dot(Vector3::Cross(v, u), normal) < 0)
                std::swap(u, v);
            const int first = static_cast<int>(vertices_.size());
            for (const Vector3& corner :
                 {center + out - u - v, center + out - u + v, center + out + u + v, center + out + u - v}) {
                vertices_.push_back(corner);
                normals_.push_back(normal);
                engine::BoneWeight w;
                w.boneIndex0 = bone < 0 ? 0 : bone;
                w.weight0 = 1.0f;
                weights_.push_back(w);
            }
            auto& list = triangles_[static_cast<size_t>(submesh)];
            list.insert(list.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
        }
    }
}

std::shared_ptr<engine::Mesh> BlockMesh::Finish(int boneCount) const {
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->SetVertices(vertices_);
    mesh->SetNormals(normals_);
    mesh->SetSubMeshCount(static_cast<int>(triangles_.size()));
    for (size_t s = 0; s < triangles_.size(); ++s)
        mesh->SetTriangles(triangles_[s], static_cast<int>(s));
    if (boneCount > 0) {
        mesh->SetBoneWeights(weights_);
        mesh->SetBindposes(
            std::vector<engine::Matrix4x4>(static_cast<size_t>(boneCount), engine::Matrix4x4::identity));
    }
    mesh->RecalculateBounds();
    return mesh;
}

}  // namespace lookgen
