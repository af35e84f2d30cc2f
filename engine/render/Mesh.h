// Mesh: vertices with normals and texture coordinates, and triangles in one or more sub-meshes (one per
// material); a skinned mesh adds each vertex's bone weights and each bone's bind pose. Vertices can be read
// and written at run time (deformation); every change bumps version() so a viewer knows when to upload
// again. Front faces wind clockwise seen from the front: the normal of triangle
// (a, b, c) is Cross(b - a, c - a).
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Bounds.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

// The bones that move one vertex of a skinned mesh (indices into the renderer's bones) and how much each
// counts; the weights of a vertex sum to 1.
struct BoneWeight {
    int boneIndex0 = 0, boneIndex1 = 0, boneIndex2 = 0, boneIndex3 = 0;
    float weight0 = 0.0f, weight1 = 0.0f, weight2 = 0.0f, weight3 = 0.0f;

    static void Describe(TypeBuilder<BoneWeight>& t);
};

class Mesh : public Object {
public:
    Mesh() = default;
    Mesh(const Mesh&) = default;

    const std::vector<Vector3>& vertices() const { return vertices_; }
    // Does not move the bounds: call RecalculateBounds after deforming.
    void SetVertices(std::vector<Vector3> vertices);
    int vertexCount() const { return static_cast<int>(vertices_.size()); }
    const std::vector<Vector3>& normals() const { return normals_; }
    void SetNormals(std::vector<Vector3> normals);
    const std::vector<Vector2>& uv() const { return uv_; }
    void SetUV(std::vector<Vector2> uv);

    // Every sub-mesh's triangles, in sub-mesh order.
    std::vector<int> triangles() const;
    // Indices must be whole triangles of existing vertices, else nothing changes and an error is logged.
    // Both set the bounds from the vertices (the second unless told not to).
    // Replaces all sub-meshes by one.
    void SetTriangles(std::vector<int> triangles);
    // Sets one sub-mesh, adding sub-meshes up to it as needed.
    void SetTriangles(std::vector<int> triangles, int submesh, bool calculateBounds = true);
    const std::vector<int>& GetTriangles(int submesh) const;
    int subMeshCount() const { return static_cast<int>(submeshes_.size()); }
    void SetSubMeshCount(int count);

    // Skinning: one weight record per vertex, and per bone the matrix from the mesh's space into the bone's
    // at the bind pose. A renderer with bones bends a mesh that has both.
    const std::vector<BoneWeight>& boneWeights() const { return boneWeights_; }
    void SetBoneWeights(std::vector<BoneWeight> weights);
    const std::vector<Matrix4x4>& bindposes() const { return bindposes_; }
    void SetBindposes(std::vector<Matrix4x4> bindposes);
    bool isSkinned() const { return !boneWeights_.empty() && boneWeights_.size() == vertices_.size(); }

    const Bounds& bounds() const { return bounds_; }
    void SetBounds(const Bounds& bounds) { bounds_ = bounds; }
    void RecalculateBounds();
    // Each vertex's normal: the area-weighted average of its triangles' normals.
    void RecalculateNormals();
    // Marks the mesh as often changed (a viewer keeps it in dynamic buffers).
    void MarkDynamic() { dynamic_ = true; }
    bool isDynamic() const { return dynamic_; }
    // Meshes stay readable: the headless model keeps every vertex in memory.
    bool isReadable() const { return true; }
    void Clear();

    unsigned long long version() const { return version_; }

    // The built-in shapes by name, for data ({"builtin": "Cube"}): "Cube", "Sphere", "Capsule", "Cylinder"
    // and "Plane" (CreatePrimitiveMesh); nothing for another name.
    static std::shared_ptr<Mesh> CreateBuiltin(std::string_view name);

    static void Describe(TypeBuilder<Mesh>& t);

private:
    bool ValidTriangles(const std::vector<int>& triangles) const;

    std::vector<Vector3> vertices_;
    std::vector<Vector3> normals_;
    std::vector<Vector2> uv_;
    std::vector<std::vector<int>> submeshes_;
    std::vector<BoneWeight> boneWeights_;
    std::vector<Matrix4x4> bindposes_;
    Bounds bounds_;
    bool dynamic_ = false;
    unsigned long long version_ = 0;
};

}  // namespace engine
