#include "engine/nav/NavMeshData.h"

#include <recastnavigation/DetourCommon.h>
#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourTileCacheBuilder.h>

#include <unistd.h>

#include <atomic>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/core/Log.h"
#include "engine/nav/internal/CacheCheck.h"
#include "engine/nav/internal/Fnv1a.h"
#include "engine/nav/internal/NavMeshDataContents.h"
#include "engine/nav/internal/TileRebuild.h"

namespace engine {
namespace {

constexpr char kMagic[4] = {'C', 'N', 'A', 'V'};
// 2: layers only; the tiles are built from them when the file is read.
constexpr std::uint32_t kFileVersion = 2;

class Writer {
public:
    template <typename T>
    void Value(const T& v) {
        Bytes(&v, sizeof(T));
    }
    void Bytes(const void* p, size_t n) {
        const auto* b = static_cast<const unsigned char*>(p);
        out.insert(out.end(), b, b + n);
    }
    void Blobs(const std::vector<std::vector<unsigned char>>& blobs) {
        Value(static_cast<std::uint32_t>(blobs.size()));
        for (const auto& b : blobs) {
            Value(static_cast<std::uint32_t>(b.size()));
            Bytes(b.data(), b.size());
        }
    }
    std::vector<unsigned char> out;
};

class Reader {
public:
    Reader(const unsigned char* p, size_t n) : p_(p), n_(n) {}
    template <typename T>
    bool Value(T& v) {
        if (n_ - at_ < sizeof(T))
            return false;
        std::memcpy(&v, p_ + at_, sizeof(T));
        at_ += sizeof(T);
        return true;
    }
    bool Blobs(std::vector<std::vector<unsigned char>>& blobs) {
        std::uint32_t count = 0;
        if (!Value(count))
            return false;
        for (std::uint32_t i = 0; i < count; ++i) {
            std::uint32_t size = 0;
            if (!Value(size) || n_ - at_ < size)
                return false;
            blobs.emplace_back(p_ + at_, p_ + at_ + size);
            at_ += size;
        }
        return true;
    }
    bool AtEnd() const { return at_ == n_; }

private:
    const unsigned char* p_;
    size_t n_;
    size_t at_ = 0;
};

// Larger files are not read: a baked city is a few megabytes.
constexpr std::uintmax_t kMaxFileBytes = std::uintmax_t{512} << 20;

}  // namespace

NavMeshData::NavMeshData(std::unique_ptr<nav_internal::NavMeshDataContents> contents)
    : contents_(std::move(contents)) {}
NavMeshData::~NavMeshData() = default;

Bounds NavMeshData::sourceBounds() const {
    return contents_->bounds;
}
std::uint64_t NavMeshData::inputHash() const {
    return contents_->inputHash;
}
int NavMeshData::tileCount() const {
    return static_cast<int>(contents_->tiles.size());
}
int NavMeshData::polygonCount() const {
    return contents_->polygonCount;
}

bool NavMeshData::Save(const std::string& path) const {
    const auto& c = *contents_;
    Writer w;
    w.Bytes(kMagic, sizeof(kMagic));
    w.Value(kFileVersion);
    w.Value(c.bounds.center);
    w.Value(c.bounds.extents);
    w.Value(c.inputHash);
    w.Value(c.origin);
    w.Value(c.cellSize);
    w.Value(c.cellHeight);
    w.Value(c.tileSize);
    w.Value(c.tilesX);
    w.Value(c.tilesZ);
    w.Value(c.walkableHeight);
    w.Value(c.walkableRadius);
    w.Value(c.walkableClimb);
    w.Value(c.maxSimplificationError);
    w.Blobs(c.layers);
    nav_internal::Fnv1a check;
    check.Bytes(w.out.data(), w.out.size());
    w.Value(check.hash());

    // Written beside and renamed into place, so that a reader (another process baking the same inputs)
    // never sees half a file.
    static std::atomic<unsigned> saves{0};
    const std::string temporary = path + ".tmp-" + std::to_string(getpid()) + "-" + std::to_string(saves++);
    {
        std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(w.out.data()), static_cast<std::streamsize>(w.out.size()));
        if (!file) {
            Debug::LogErrorFormat("NavMeshData: could not write '{0}'.", path);
            std::error_code ec;
            std::filesystem::remove(temporary, ec);
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(temporary, path, ec);
    if (ec) {
        Debug::LogErrorFormat("NavMeshData: could not write '{0}' ({1}).", path, ec.message());
        std::filesystem::remove(temporary, ec);
        return false;
    }
    return true;
}

std::shared_ptr<NavMeshData> NavMeshData::Load(const std::string& path) {
    std::string problem;
    auto data = Read(path, problem);
    if (!data)
        Debug::LogErrorFormat("NavMeshData: '{0}' {1}.", path, problem);
    return data;
}

std::shared_ptr<NavMeshData> NavMeshData::Read(const std::string& path, std::string& problem) {
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(path, ec);
    if (ec) {
        problem = "could not be opened";
        return nullptr;
    }
    if (size > kMaxFileBytes) {
        problem = "is not a usable navigation mesh (too large)";
        return nullptr;
    }
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        problem = "could not be opened";
        return nullptr;
    }
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(file)),
                                     std::istreambuf_iterator<char>());
    return FromBytes(bytes, problem);
}

std::shared_ptr<NavMeshData> NavMeshData::FromBytes(const std::vector<unsigned char>& bytes,
                                                    std::string& problem) {
    auto bad = [&problem](const char* why) {
        problem = std::string("is not a usable navigation mesh (") + why + ")";
        return nullptr;
    };
    if (bytes.size() < sizeof(kMagic) + sizeof(std::uint32_t) + sizeof(std::uint64_t))
        return bad("too short");
    const size_t body = bytes.size() - sizeof(std::uint64_t);
    nav_internal::Fnv1a check;
    check.Bytes(bytes.data(), body);
    std::uint64_t stored = 0;
    std::memcpy(&stored, bytes.data() + body, sizeof(stored));
    if (std::memcmp(bytes.data(), kMagic, sizeof(kMagic)) != 0)
        return bad("wrong magic");
    std::uint32_t version = 0;
    std::memcpy(&version, bytes.data() + sizeof(kMagic), sizeof(version));
    if (version != kFileVersion)
        return bad("another version");
    if (stored != check.hash())
        return bad("damaged");

    auto c = std::make_unique<nav_internal::NavMeshDataContents>();
    Reader r(bytes.data() + sizeof(kMagic) + sizeof(version), body - sizeof(kMagic) - sizeof(version));
    bool ok = r.Value(c->bounds.center) && r.Value(c->bounds.extents) && r.Value(c->inputHash) &&
              r.Value(c->origin) && r.Value(c->cellSize) && r.Value(c->cellHeight) && r.Value(c->tileSize) &&
              r.Value(c->tilesX) && r.Value(c->tilesZ) && r.Value(c->walkableHeight) &&
              r.Value(c->walkableRadius) && r.Value(c->walkableClimb) && r.Value(c->maxSimplificationError) &&
              r.Blobs(c->layers) && r.AtEnd();
    if (!ok)
        return bad("truncated");
    // The checksum only tells damage from chance: the grid and the layers must fit what Detour reads, and
    // the tiles are Detour's own build of the layers.
    if (const char* why = nav_internal::ContentsProblem(*c))
        return bad(why);
    std::string why;
    if (!nav_internal::RebuildTiles(*c, 0, why))
        return bad(why.c_str());
    return std::make_shared<NavMeshData>(std::move(c));
}

}  // namespace engine
