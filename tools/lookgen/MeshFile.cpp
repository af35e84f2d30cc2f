/*
 * Writes a mesh out as JSON text: vertices, normals, triangle lists, bounds and, for a skinned
 * mesh, bone weights and bind poses. Lines lays out each array and takes a function that turns one
 * item into text, so the sections differ only in that function. Numbers are rounded to four
 * decimals, one more than the default.
 */
#include "tools/lookgen/MeshFile.h"

#include "engine/math/Matrix4x4.h"
#include "engine/render/Mesh.h"
#include "tools/lookgen/Numbers.h"

namespace lookgen {
namespace {

// Items a line each, so a change to a mesh shows as a change to its lines.
template <typename T, typename F>
std::string Lines(const std::vector<T>& items, F&& text) {
    // The indentation is fixed for arrays that sit directly under "fields". An empty list gives an
    // opening and a closing bracket on two lines, which is still valid JSON.
    std::string out = "[\n";
    for (size_t i = 0; i < items.size(); ++i)
        out += "      " + text(items[i]) + (i + 1 < items.size() ? ",\n" : "\n");
    return out + "    ]";
}

}  // namespace

std::string MeshFileText(const engine::Mesh& mesh) {
    std::string out = "{\n  \"type\": \"engine::Mesh\",\n  \"fields\": {\n";
    out +=
        "    \"vertices\": " + Lines(mesh.vertices(), [](const engine::Vector3& v) { return List(v, 4); }) +
        ",\n";
    out += "    \"normals\": " + Lines(mesh.normals(), [](const engine::Vector3& v) { return List(v, 4); }) +
           ",\n";
    // Lines walks a vector, so the submesh numbers are put in one; each item then becomes the
    // whole triangle index list of that submesh on a single line.
    std::vector<int> submeshes;
    for (int s = 0; s < mesh.subMeshCount(); ++s)
        submeshes.push_back(s);
    out += "    \"submeshes\": " + Lines(submeshes, [&](int s) {
               std::string list = "[";
               const auto& triangles = mesh.GetTriangles(s);
               for (size_t i = 0; i < triangles.size(); ++i)
                   list += (i ? ", " : "") + std::to_string(triangles[i]);
               return list + "]";
           });
    const engine::Bounds& b = mesh.bounds();
    out += ",\n    \"bounds\": {\"center\": " + List(b.center, 4) + ", \"size\": " + List(b.size(), 4) + "}";
    // Bind poses are written only along with bone weights, so a mesh without weights gets neither
    // key.
    if (!mesh.boneWeights().empty()) {
        out += ",\n    \"boneWeights\": " + Lines(mesh.boneWeights(), [](const engine::BoneWeight& w) {
                   std::string item = "{\"boneIndex0\": " + std::to_string(w.boneIndex0) +
                                      ", \"weight0\": " + Number(w.weight0, 4);
                   // A vertex held by one bone leaves out the second pair, so a reader has to take
                   // a missing weight1 as zero.
                   if (w.weight1 > 0)
                       item += ", \"boneIndex1\": " + std::to_string(w.boneIndex1) +
                               ", \"weight1\": " + Number(w.weight1, 4);
                   return item + "}";
               });
        out += ",\n    \"bindposes\": " + Lines(mesh.bindposes(), [](const engine::Matrix4x4& m) {
                   std::string list = "[";
                   // The sixteen values go out in the order the matrix stores them, with no
                   // transposing.
                   for (int i = 0; i < 16; ++i)
                       list += (i ? ", " : "") + Number(m.m[i], 4);
                   return list + "]";
               });
    }
    return out + "\n  }\n}\n";
}

}  // namespace lookgen
