#pragma once
// Memory for scene objects, their components and their component lists: blocks of one size class come out of
// large chunks one after another, so a tree made in one go lies together in memory and the passes that walk it
// (a closing panel's destroy, the frees after it) read neighbouring memory instead of a block anywhere on the heap.
// A freed block goes back to its class at once (in the address-checked build after a long wait, so a use
// after free still reads as one), with no merging of neighbours. Sizes past the largest class
// go to the ordinary heap. Game thread only, like the scene objects.
//
//   void* p = BlockPool::Allocate(sizeof(GameObject));
//   BlockPool::Free(p, sizeof(GameObject));
//   auto c = std::allocate_shared<T>(PoolAllocator<T>{});   // a component and its count in one block
#include <cstddef>
#include <new>

class BlockPool {
public:
    static constexpr size_t kGrain = 16;           // sizes are rounded up to this
    static constexpr size_t kLargestBlock = 1024;  // past this: the ordinary heap
    static constexpr size_t kChunkBytes = 64 * 1024;

    static void* Allocate(size_t bytes);
    static void Free(void* p, size_t bytes) noexcept;
    // Blocks handed out and not freed yet (those of the ordinary heap too).
    static size_t LiveBlocks();
    // How many freed blocks wait before one is handed out again: 0, except in the address-checked build.
    static size_t QuarantineLength();
    // Bytes of chunks held.
    static size_t ChunkBytes();
    // Gives every chunk back when no block is live (the engine's end); false and nothing done otherwise.
    static bool ReleaseIfUnused();
};

// std::allocator's interface on the pool, for allocate_shared and the containers of the scene objects.
template <class T>
class PoolAllocator {
public:
    using value_type = T;
    static_assert(alignof(T) <= BlockPool::kGrain, "pool blocks are aligned to the grain");
    PoolAllocator() noexcept = default;
    template <class U>
    PoolAllocator(const PoolAllocator<U>&) noexcept {}
    T* allocate(size_t n) {
        if (n > static_cast<size_t>(-1) / sizeof(T)) throw std::bad_array_new_length();
        return static_cast<T*>(BlockPool::Allocate(n * sizeof(T)));
    }
    void deallocate(T* p, size_t n) noexcept { BlockPool::Free(p, n * sizeof(T)); }
    template <class U>
    bool operator==(const PoolAllocator<U>&) const noexcept {
        return true;
    }
};
