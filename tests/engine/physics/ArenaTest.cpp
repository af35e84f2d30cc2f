#include <LinearMath/btAlignedAllocator.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <thread>
#include <vector>

#include "engine/physics/internal/Arena.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#endif

namespace physics_test {
namespace {

using engine::physics_internal::BulletArena;

class ArenaTest : public ::testing::Test {
protected:
    void SetUp() override { BulletArena::Install(); }
};

bool Aligned16(const void* p) {
    return reinterpret_cast<uintptr_t>(p) % 16 == 0;
}

TEST_F(ArenaTest, SmallBlocksInsideAScopeComeFromTheArenaAndEverythingElseFromTheHeap) {
    BulletArena arena;
    void* outside = btAlignedAlloc(64, 16);
    std::vector<void*> small;
    void* large = nullptr;
    {
        BulletArena::Scope scope(arena);
        for (size_t size : {1u, 16u, 56u, 88u, 200u, 256u})
            small.push_back(btAlignedAlloc(size, 16));
        large = btAlignedAlloc(4096, 16);
    }
    EXPECT_EQ(arena.liveBlocks(), small.size());
    for (void* p : small) {
        ASSERT_NE(p, nullptr);
        EXPECT_TRUE(Aligned16(p));
        std::memset(p, 0xAB, 1);
    }
    // Blocks of one size lie side by side.
    void* a = nullptr;
    void* b = nullptr;
    {
        BulletArena::Scope scope(arena);
        a = btAlignedAlloc(56, 16);
        b = btAlignedAlloc(56, 16);
    }
    EXPECT_EQ(static_cast<char*>(b) - static_cast<char*>(a), 64);
    // Freed anywhere, each goes back to where it came from.
    for (void* p : small)
        btAlignedFree(p);
    btAlignedFree(a);
    btAlignedFree(b);
    btAlignedFree(large);
    btAlignedFree(outside);
    EXPECT_EQ(arena.liveBlocks(), 0u);
}

TEST_F(ArenaTest, AFreedBlockIsReusedAndAnotherArenaKeepsItsOwn) {
    BulletArena first;
    BulletArena second;
    void* block = nullptr;
    {
        BulletArena::Scope scope(first);
        block = btAlignedAlloc(96, 16);
        btAlignedFree(block);
        EXPECT_EQ(btAlignedAlloc(96, 16), block);
        // A nested scope sends allocations to the inner arena until it closes.
        {
            BulletArena::Scope inner(second);
            btAlignedFree(btAlignedAlloc(96, 16));
            EXPECT_EQ(second.liveBlocks(), 0u);
            void* other = btAlignedAlloc(96, 16);
            EXPECT_EQ(second.liveBlocks(), 1u);
            btAlignedFree(other);
        }
        void* again = btAlignedAlloc(96, 16);
        EXPECT_EQ(first.liveBlocks(), 2u);
        btAlignedFree(again);
    }
    btAlignedFree(block);
    EXPECT_EQ(first.liveBlocks(), 0u);
}

TEST_F(ArenaTest, BlocksHeldPastTheArenaStayUsableUntilFreed) {
    std::vector<char*> kept;
    auto arena = std::make_unique<BulletArena>();
    {
        BulletArena::Scope scope(*arena);
        for (int i = 0; i < 100; ++i)
            kept.push_back(static_cast<char*>(btAlignedAlloc(48, 16)));
        btAlignedFree(btAlignedAlloc(48, 16));
    }
    arena.reset();
    for (char* p : kept)
        std::memset(p, 0x5A, 48);
    for (char* p : kept)
        btAlignedFree(p);
}

#if defined(__SANITIZE_ADDRESS__)
TEST_F(ArenaTest, TheSanitizerSeesBlocksThatAreNotHandedOut) {
    BulletArena arena;
    BulletArena::Scope scope(arena);
    char* block = static_cast<char*>(btAlignedAlloc(64, 16));
    EXPECT_FALSE(__asan_region_is_poisoned(block, 64));
    EXPECT_TRUE(__asan_address_is_poisoned(block + 64));  // the chunk's unused rest
    btAlignedFree(block);
    EXPECT_TRUE(__asan_address_is_poisoned(block + 8));
    EXPECT_EQ(btAlignedAlloc(64, 16), block);
    EXPECT_FALSE(__asan_region_is_poisoned(block, 64));
    btAlignedFree(block);
}
#endif

TEST_F(ArenaTest, ThreadsAllocateAndFreeInTheirOwnArenasAtOnce) {
    auto churn = [] {
        BulletArena arena;
        BulletArena::Scope scope(arena);
        std::vector<void*> blocks;
        for (int round = 0; round < 50; ++round) {
            for (int i = 0; i < 200; ++i)
                blocks.push_back(btAlignedAlloc(static_cast<size_t>(16 + (i % 12) * 16), 16));
            for (void* p : blocks)
                btAlignedFree(p);
            blocks.clear();
        }
        EXPECT_EQ(arena.liveBlocks(), 0u);
    };
    std::thread a(churn);
    std::thread b(churn);
    churn();
    a.join();
    b.join();
}

}  // namespace
}  // namespace physics_test
