#include "engine/render/Mesh.h"

#include "engine/core/Log.h"
#include "engine/data/Field.h"
#include "engine/data/ReadContext.h"
#include "engine/data/ScalarCodecs.h"

namespace engine {

void Mesh::SetVertices(std::vector<Vector3> vertices) {
    vertices_ = std::move(vertices);
    ++version_;
}

void Mesh::SetNormals(std::vector<Vector3> normals) {
    normals_ = std::move(normals);
    ++version_;
}

void Mesh::SetUV(std::vector<Vector2> uv) {
    uv_ = std::move(uv);
    ++version_;
}

void Mesh::SetBoneWeights(std::vector<BoneWeight> weights) {
    boneWeights_ = std::move(weights);
    ++version_;
}

void Mesh::SetBindposes(std::vector<Matrix4x4> bindposes) {
    bindposes_ = std::move(bindposes);
    ++version_;
}

std::vector<int> Mesh::triangles() const {
    std::vector<int> all;
    for (const auto& s : submeshes_)
        all.insert(all.end(), s.begin(), s.end());
    return all;
}

bool Mesh::ValidTriangles(const std::vector<int>& triangles) const {
    if (triangles.size() % 3 != 0) {
        Debug::LogErrorFormat("Mesh '{0}': the triangle list's length ({1}) is not a multiple of 3.", name(),
                              static_cast<int>(triangles.size()));
        return false;
    }
    for (int index : triangles) {
        if (index < 0 || index >= vertexCount()) {
            Debug::LogErrorFormat("Mesh '{0}': triangle index {1} refers past the {2} vertices.", name(),
                                  index, vertexCount());
            return false;
        }
    }
    return true;
}

void Mesh::SetTriangles(std::vector<int> triangles) {
    if (!ValidTriangles(triangles))
        return;
    submeshes_.assign(1, std::move(triangles));
    RecalculateBounds();
    ++version_;
}

void Mesh::SetTriangles(std::vector<int> triangles, int submesh, bool calculateBounds) {
    if (submesh < 0) {
        Debug::LogErrorFormat("Mesh '{0}': sub-mesh index {1} is out of range.", name(), submesh);
        return;
    }
    if (!ValidTriangles(triangles))
        return;
    if (static_cast<size_t>(submesh) >= submeshes_.size())
        submeshes_.resize(static_cast<size_t>(submesh) + 1);
    submeshes_[static_cast<size_t>(submesh)] = std::move(triangles);
    if (calculateBounds)
        RecalculateBounds();
    ++version_;
}

const std::vector<int>& Mesh::GetTriangles(int submesh) const {
    static const std::vector<int> none;
    if (submesh < 0 || static_cast<size_t>(submesh) >= submeshes_.size())
        return none;
    return submeshes_[static_cast<size_t>(submesh)];
}

void Mesh::SetSubMeshCount(int count) {
    submeshes_.resize(static_cast<size_t>(count < 0 ? 0 : count));
    ++version_;
}

void Mesh::RecalculateBounds() {
    if (vertices_.empty()) {
        bounds_ = Bounds();
        return;
    }
    Vector3 lo = vertices_.front(), hi = vertices_.front();
    for (const Vector3& v : vertices_) {
        lo = Vector3::Min(lo, v);
        hi = Vector3::Max(hi, v);
    }
    bounds_.SetMinMax(lo, hi);
}

void Mesh::RecalculateNormals() {
    std::vector<Vector3> sums(vertices_.size(), Vector3::zero);
    for (const auto& s : submeshes_) {
        for (size_t i = 0; i + 2 < s.size(); i += 3) {
            const auto a = static_cast<size_t>(s[i]), b = static_cast<size_t>(s[i + 1]),
                       c = static_cast<size_t>(s[i + 2]);
            // Unnormalised: its length is twice the triangle's area, which weights the average.
            const Vector3 n = Vector3::Cross(vertices_[b] - vertices_[a], vertices_[c] - vertices_[a]);
            sums[a] += n;
            sums[b] += n;
            sums[c] += n;
        }
    }
    for (Vector3& n : sums)
        n = n.normalized();
    normals_ = std::move(sums);
    ++version_;
}

void Mesh::Clear() {
    vertices_.clear();
    normals_.clear();
    uv_.clear();
    submeshes_.clear();
    boneWeights_.clear();
    bindposes_.clear();
    bounds_ = Bounds();
    ++version_;
}

namespace {

bool ReadNumbers(const Json& data, float* out, size_t count, const std::string& expected,
                 ReadContext& context) {
    if (!data.is_array() || data.size() != count) {
        context.Expected(expected, data);
        return false;
    }
    for (size_t i = 0; i < count; ++i) {
        double d;
        if (!ReadNumber(data[i], d)) {
            auto at = context.EnterIndex(i);
            context.Expected("a number", data[i]);
            return false;
        }
        out[i] = static_cast<float>(d);
    }
    return true;
}

// Each matrix as its 16 numbers, column by column.
class BindposesCodec : public TypedCodec<std::vector<Matrix4x4>> {
public:
    std::string Expected() const override { return "a list of matrices, each 16 numbers column by column"; }
    void ReadValue(const Json& data, std::vector<Matrix4x4>& value, ReadContext& context) const override {
        if (!data.is_array())
            return context.Expected(Expected(), data);
        std::vector<Matrix4x4> read(data.size());
        for (size_t i = 0; i < data.size(); ++i) {
            auto at = context.EnterIndex(i);
            if (!ReadNumbers(data[i], read[i].m, 16, "a list of 16 numbers", context))
                return;
        }
        value = std::move(read);
    }
    Json WriteValue(const std::vector<Matrix4x4>& value, WriteContext&) const override {
        Json list = Json::array();
        for (const Matrix4x4& m : value) {
            Json numbers = Json::array();
            for (float v : m.m)
                numbers.push_back(WriteNumber(v));
            list.push_back(std::move(numbers));
        }
        return list;
    }
};

}  // namespace

void BoneWeight::Describe(TypeBuilder<BoneWeight>& t) {
    Field(t, "boneIndex0", &BoneWeight::boneIndex0);
    Field(t, "boneIndex1", &BoneWeight::boneIndex1);
    Field(t, "boneIndex2", &BoneWeight::boneIndex2);
    Field(t, "boneIndex3", &BoneWeight::boneIndex3);
    Field(t, "weight0", &BoneWeight::weight0);
    Field(t, "weight1", &BoneWeight::weight1);
    Field(t, "weight2", &BoneWeight::weight2);
    Field(t, "weight3", &BoneWeight::weight3);
}

// Mesh files (Resources/<name>.json, {"type": "engine::Mesh", "fields": {...}}) hold these.
void Mesh::Describe(TypeBuilder<Mesh>& t) {
    Field(t, "vertices", &Mesh::vertices_);
    Field(t, "normals", &Mesh::normals_);
    Field(t, "uv", &Mesh::uv_);
    Field(t, "submeshes", &Mesh::submeshes_);
    Field(t, "bounds", &Mesh::bounds_);
    Field(t, "boneWeights", &Mesh::boneWeights_);
    Field(t, "bindposes", &Mesh::bindposes_, std::make_shared<BindposesCodec>());
}

}  // namespace engine
