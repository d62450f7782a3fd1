// The scene objects' pool: blocks that don't overlap, in allocation order, reused by their own size only,
// and the chunks given back once nothing is live.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/core/BlockPool.h"

namespace {

struct Block {
    void* p;
    size_t bytes;
};

TEST(BlockPool, BlocksOfEverySizeAreAlignedAndKeepTheirOwnBytes) {
    const size_t sizes[] = {1, 15, 16, 17, 48, 200, 1023, 1024, 1025, 5000};
    std::vector<Block> blocks;
    for (int round = 0; round < 3; ++round)
        for (size_t bytes : sizes) {
            void* p = BlockPool::Allocate(bytes);
            ASSERT_EQ(reinterpret_cast<uintptr_t>(p) % BlockPool::kGrain, 0u) << bytes;
            std::memset(p, static_cast<int>(blocks.size() & 0xFF), bytes);
            blocks.push_back({p, bytes});
        }
    for (size_t i = 0; i < blocks.size(); ++i) {
        const auto* bytes = static_cast<const unsigned char*>(blocks[i].p);
        for (size_t k = 0; k < blocks[i].bytes; ++k) ASSERT_EQ(bytes[k], i & 0xFF) << "block " << i << " byte " << k;
    }
    for (const Block& b : blocks) BlockPool::Free(b.p, b.bytes);
}

// Counts the neighbours that are not `step` bytes apart (in either direction).
int Scattered(const std::vector<char*>& made, size_t step) {
    int apart = 0;
    for (size_t i = 1; i < made.size(); ++i) {
        const ptrdiff_t d = made[i] - made[i - 1];
        apart += d != static_cast<ptrdiff_t>(step) && -d != static_cast<ptrdiff_t>(step);
    }
    return apart;
}

TEST(BlockPool, ObjectsMadeOneAfterAnotherLieTogetherAndComeBackTogether) {
    if (!BlockPool::ReleaseIfUnused()) GTEST_SKIP() << "something else holds pool blocks";
    struct Case {
        size_t bytes;
        size_t step;
    };
    const Case cases[] = {{24, 32}, {32, 32}, {100, 112}, {1000, 1008}};
    for (const Case& c : cases) {
        std::vector<char*> made;
        for (int i = 0; i < 200; ++i) made.push_back(static_cast<char*>(BlockPool::Allocate(c.bytes)));
        EXPECT_LE(Scattered(made, c.step), 3) << c.bytes << ": a new chunk now and then, the rest in a row";
        // A tree freed in one go and made again: the same blocks, still neighbours.
        for (char* p : made) BlockPool::Free(p, c.bytes);
        std::vector<char*> again;
        for (int i = 0; i < 200; ++i) again.push_back(static_cast<char*>(BlockPool::Allocate(c.bytes)));
        EXPECT_LE(Scattered(again, c.step), 3) << c.bytes;
        for (char* p : again) BlockPool::Free(p, c.bytes);
    }
}

TEST(BlockPool, AFreedBlockServesItsOwnSizeClassOnly) {
    void* a = BlockPool::Allocate(40);
    BlockPool::Free(a, 40);
    // The checked build holds freed blocks back for a while: push this one through with blocks of another class.
    std::vector<void*> filler(BlockPool::QuarantineLength());
    for (void*& f : filler) f = BlockPool::Allocate(64);
    for (void* f : filler) BlockPool::Free(f, 64);
    void* other = BlockPool::Allocate(64);  // another class: not the freed block
    EXPECT_NE(other, a);
    void* same = BlockPool::Allocate(33);  // 33..48 share a class
    EXPECT_EQ(same, a);
    BlockPool::Free(other, 64);
    BlockPool::Free(same, 33);
}

TEST(BlockPool, TheChunksGoBackOnlyWhenNothingIsLive) {
    const size_t before = BlockPool::LiveBlocks();
    void* p = BlockPool::Allocate(80);
    void* big = BlockPool::Allocate(4096);
    EXPECT_EQ(BlockPool::LiveBlocks(), before + 2);
    EXPECT_GT(BlockPool::ChunkBytes(), 0u);
    EXPECT_FALSE(BlockPool::ReleaseIfUnused());
    BlockPool::Free(big, 4096);
    EXPECT_FALSE(BlockPool::ReleaseIfUnused());
    BlockPool::Free(p, 80);
    EXPECT_EQ(BlockPool::LiveBlocks(), before);
    if (before != 0) GTEST_SKIP() << "something else holds pool blocks";
    EXPECT_TRUE(BlockPool::ReleaseIfUnused());
    EXPECT_EQ(BlockPool::ChunkBytes(), 0u);
    void* again = BlockPool::Allocate(80);  // a fresh chunk after the release
    EXPECT_NE(again, nullptr);
    BlockPool::Free(again, 80);
}

}  // namespace
