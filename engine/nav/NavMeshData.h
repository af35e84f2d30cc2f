// NavMeshData: a baked navigation mesh in world space, ready to install in a scene (NavMesh::AddNavMeshData)
// and to be saved and loaded as a cache of a bake.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Bounds.h"

namespace engine {

namespace nav_internal {
struct NavMeshDataContents;
}

class NavMeshData {
public:
    explicit NavMeshData(std::unique_ptr<nav_internal::NavMeshDataContents> contents);
    ~NavMeshData();
    NavMeshData(const NavMeshData&) = delete;
    NavMeshData& operator=(const NavMeshData&) = delete;

    // The region the mesh was baked over.
    Bounds sourceBounds() const;
    // The hash of the settings, bounds and sources the mesh was baked from.
    std::uint64_t inputHash() const;
    int tileCount() const;
    int polygonCount() const;

    // Writes the mesh to a file; false with a logged error when it cannot be written.
    bool Save(const std::string& path) const;
    // Reads a file written by Save; nothing (with a logged error naming the file) when it is missing,
    // truncated, of another version or inconsistent in any way Detour would trip over.
    static std::shared_ptr<NavMeshData> Load(const std::string& path);
    // Load without logging: nothing, with what is wrong in problem ("is not a usable navigation mesh
    // (damaged)").
    static std::shared_ptr<NavMeshData> Read(const std::string& path, std::string& problem);
    // The mesh in the bytes of a file written by Save (the fuzzing entry point of Read).
    static std::shared_ptr<NavMeshData> FromBytes(const std::vector<unsigned char>& bytes,
                                                  std::string& problem);

    const nav_internal::NavMeshDataContents& contents() const { return *contents_; }

private:
    std::unique_ptr<nav_internal::NavMeshDataContents> contents_;
};

}  // namespace engine
