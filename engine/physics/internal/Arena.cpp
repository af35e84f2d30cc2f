#include "engine/physics/internal/Arena.h"

#include <LinearMath/btAlignedAllocator.h>

#include <cstdint>
#include <cstdlib>
#include <mutex>
#include <new>
#include <unordered_set>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
// Blocks not handed out stay poisoned, so the address sanitizer still catches a use after free or an
// overrun inside a chunk.
#define ARENA_POISON(address, size) ASAN_POISON_MEMORY_REGION(address, size)
#define ARENA_UNPOISON(address, size) ASAN_UNPOISON_MEMORY_REGION(address, size)
#else
#define ARENA_POISON(address, size) ((void)(address), (void)(size))
#define ARENA_UNPOISON(address, size) ((void)(address), (void)(size))
#endif

namespace engine::physics_internal {
namespace {

// Chunks are aligned to their size, so a block's chunk is its address rounded down.
constexpr size_t kChunkSize = 64 * 1024;
constexpr size_t kGranule = 16;
constexpr size_t kHeaderSize = 64;  // the chunk's header, before its first block
constexpr size_t kLargest = 256;

// Bullet may allocate on any thread: one lock guards every arena and the set of chunks. Both live as long
// as the process, so a Bullet object freed during exit still finds them.
std::mutex& ArenaLock() {
    static auto* lock = new std::mutex();
    return *lock;
}
std::unordered_set<uintptr_t>& Chunks() {
    static auto* chunks = new std::unordered_set<uintptr_t>();
    return *chunks;
}

thread_local BulletArena* t_open = nullptr;

// Bullet's own aligned block on the heap (the address malloc gave just before it), so that blocks Bullet
// made before the hook was set are freed the same way.
void* HeapAllocate(size_t size, int alignment) {
    const size_t align = alignment > 0 ? static_cast<size_t>(alignment) : kGranule;
    auto* real = static_cast<char*>(std::malloc(size + sizeof(void*) + (align - 1)));
    if (!real)
        return nullptr;
    const uintptr_t start = reinterpret_cast<uintptr_t>(real + sizeof(void*));
    auto* block = reinterpret_cast<char*>((start + align - 1) & ~(static_cast<uintptr_t>(align) - 1));
    reinterpret_cast<void**>(block)[-1] = real;
    return block;
}

void HeapFree(void* block) {
    std::free(reinterpret_cast<void**>(block)[-1]);
}

}  // namespace

// Each chunk holds blocks of one size. It outlives its arena while Bullet still holds some of them.
struct BulletArena::Chunk {
    BulletArena* owner = nullptr;  // null once the arena is gone
    Chunk* next = nullptr;
    size_t sizeClass = 0;
    size_t live = 0;
};

BulletArena::~BulletArena() {
    std::lock_guard lock(ArenaLock());
    for (Chunk* chunk = chunks_; chunk;) {
        Chunk* next = chunk->next;
        if (chunk->live == 0) {
            Chunks().erase(reinterpret_cast<uintptr_t>(chunk));
            chunk->~Chunk();
            ARENA_UNPOISON(chunk, kChunkSize);
            std::free(chunk);
        } else {
            chunk->owner = nullptr;
        }
        chunk = next;
    }
}

BulletArena::Scope::Scope(BulletArena& arena) : previous_(t_open) {
    t_open = &arena;
}

BulletArena::Scope::~Scope() {
    t_open = previous_;
}

void BulletArena::Install() {
    static std::once_flag once;
    std::call_once(once, [] { btAlignedAllocSetCustomAligned(&AllocateHook, &FreeHook); });
}

size_t BulletArena::liveBlocks() const {
    std::lock_guard lock(ArenaLock());
    return live_;
}

void* BulletArena::Allocate(size_t sizeClass) {
    static_assert(sizeof(Chunk) <= kHeaderSize);
    const size_t size = (sizeClass + 1) * kGranule;
    void* block = free_[sizeClass];
    if (block) {
        ARENA_UNPOISON(block, size);
        free_[sizeClass] = *static_cast<void**>(block);
    } else {
        if (static_cast<size_t>(end_[sizeClass] - next_[sizeClass]) < size) {
            void* memory = std::aligned_alloc(kChunkSize, kChunkSize);
            if (!memory)
                return nullptr;
            auto* chunk = new (memory) Chunk();
            chunk->owner = this;
            chunk->next = chunks_;
            chunk->sizeClass = sizeClass;
            chunks_ = chunk;
            Chunks().insert(reinterpret_cast<uintptr_t>(memory));
            next_[sizeClass] = static_cast<char*>(memory) + kHeaderSize;
            end_[sizeClass] = static_cast<char*>(memory) + kChunkSize;
            ARENA_POISON(next_[sizeClass], kChunkSize - kHeaderSize);
        }
        block = next_[sizeClass];
        next_[sizeClass] += size;
        ARENA_UNPOISON(block, size);
    }
    auto* chunk = reinterpret_cast<Chunk*>(reinterpret_cast<uintptr_t>(block) & ~(kChunkSize - 1));
    ++chunk->live;
    ++live_;
    return block;
}

void* BulletArena::AllocateHook(size_t size, int alignment) {
    BulletArena* arena = t_open;
    if (arena && size > 0 && size <= kLargest && alignment > 0 &&
        static_cast<size_t>(alignment) <= kGranule) {
        std::lock_guard lock(ArenaLock());
        if (void* block = arena->Allocate((size - 1) / kGranule))
            return block;
    }
    return HeapAllocate(size, alignment);
}

void BulletArena::FreeHook(void* block) {
    if (!block)
        return;
    const uintptr_t base = reinterpret_cast<uintptr_t>(block) & ~(kChunkSize - 1);
    {
        std::lock_guard lock(ArenaLock());
        if (Chunks().count(base) != 0) {
            auto* chunk = reinterpret_cast<Chunk*>(base);
            --chunk->live;
            if (BulletArena* owner = chunk->owner) {
                --owner->live_;
                *static_cast<void**>(block) = owner->free_[chunk->sizeClass];
                owner->free_[chunk->sizeClass] = block;
                ARENA_POISON(block, (chunk->sizeClass + 1) * kGranule);
            } else if (chunk->live == 0) {
                Chunks().erase(base);
                chunk->~Chunk();
                ARENA_UNPOISON(chunk, kChunkSize);
                std::free(chunk);
            }
            return;
        }
    }
    HeapFree(block);
}

}  // namespace engine::physics_internal
