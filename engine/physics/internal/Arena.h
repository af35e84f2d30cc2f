// Bullet's small allocations for one world (broadphase proxies, the broadphase trees' nodes, compound shapes,
// small arrays) come from blocks of that world's own, one block per size, so that what the step and the
// queries walk lies together and in the order it was made, not spread among the game's objects.
//
// Bullet's allocator hook is process-wide: only allocations made while a world has its arena open on the
// thread go to the arena; every other one (another Bullet world in the process, a large array) goes to the
// heap exactly as Bullet's own allocator would place it. A block is given back to whichever made it.
#pragma once

#include <cstddef>

namespace engine::physics_internal {

class BulletArena {
public:
    BulletArena() = default;
    // Blocks still held by Bullet stay valid until Bullet frees them.
    ~BulletArena();
    BulletArena(const BulletArena&) = delete;
    BulletArena& operator=(const BulletArena&) = delete;

    // While a scope is open, this thread's Bullet allocations that fit come from the arena.
    class Scope {
    public:
        explicit Scope(BulletArena& arena);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        BulletArena* previous_;
    };

    // Routes Bullet's allocations through the arenas; idempotent, and safe with blocks Bullet made before.
    static void Install();

    // Blocks handed out and not yet freed (for tests).
    size_t liveBlocks() const;

private:
    struct Chunk;
    static constexpr size_t kClassCount = 16;  // sizes up to 256 bytes, in steps of 16

    void* Allocate(size_t sizeClass);
    static void* AllocateHook(size_t size, int alignment);
    static void FreeHook(void* block);

    // Per size: freed blocks (linked through their first word) and the unused end of the newest chunk.
    void* free_[kClassCount] = {};
    char* next_[kClassCount] = {};
    char* end_[kClassCount] = {};
    Chunk* chunks_ = nullptr;  // all of this arena's chunks, linked
    size_t live_ = 0;
};

}  // namespace engine::physics_internal
