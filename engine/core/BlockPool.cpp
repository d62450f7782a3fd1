#include "engine/core/BlockPool.h"

#include <cstdint>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#define SV_POOL_POISON 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define SV_POOL_POISON 1
#endif
#endif

#ifdef SV_POOL_POISON
#include <sanitizer/asan_interface.h>
// A freed block reads as freed to the address checker until it is handed out again.
#define POOL_POISON(p, n) ASAN_POISON_MEMORY_REGION(p, n)
#define POOL_UNPOISON(p, n) ASAN_UNPOISON_MEMORY_REGION(p, n)
#else
#define POOL_POISON(p, n) ((void)(p), (void)(n))
#define POOL_UNPOISON(p, n) ((void)(p), (void)(n))
#endif

namespace {
constexpr size_t kClasses = BlockPool::kLargestBlock / BlockPool::kGrain;

struct FreeBlock {
    FreeBlock* next;
};

struct SizeClass {
    FreeBlock* free = nullptr;
    char* bump = nullptr;  // the untouched rest of the newest chunk
    char* end = nullptr;
};

struct Pool {
    SizeClass classes[kClasses];
    std::vector<void*> chunks;
    size_t live = 0;
};

// Never destroyed: blocks may be freed by the last static destructors, after any pool object would be gone.
// The chunks stay reachable from here, so a leak check at exit doesn't count them.
Pool& ThePool() {
    static Pool* pool = new Pool;
    return *pool;
}

size_t ClassOf(size_t bytes) { return bytes == 0 ? 0 : (bytes - 1) / BlockPool::kGrain; }
}  // namespace

void* BlockPool::Allocate(size_t bytes) {
    Pool& pool = ThePool();
    if (bytes > kLargestBlock) {
        void* p = ::operator new(bytes);
        ++pool.live;
        return p;
    }
    SizeClass& sc = pool.classes[ClassOf(bytes)];
    const size_t block = (ClassOf(bytes) + 1) * kGrain;
    void* p;
    if (sc.free) {
        FreeBlock* f = sc.free;
        POOL_UNPOISON(f, block);
        sc.free = f->next;
        p = f;
    } else {
        if (sc.bump == sc.end) {
            char* chunk = static_cast<char*>(::operator new(kChunkBytes));
            pool.chunks.push_back(chunk);
            POOL_POISON(chunk, kChunkBytes);
            sc.bump = chunk;
            sc.end = chunk + kChunkBytes / block * block;
        }
        p = sc.bump;
        sc.bump += block;
        POOL_UNPOISON(p, block);
    }
    ++pool.live;
    return p;
}

void BlockPool::Free(void* p, size_t bytes) noexcept {
    if (!p) return;
    Pool& pool = ThePool();
    --pool.live;
    if (bytes > kLargestBlock) {
        ::operator delete(p);
        return;
    }
    SizeClass& sc = pool.classes[ClassOf(bytes)];
    auto* f = static_cast<FreeBlock*>(p);
    f->next = sc.free;
    sc.free = f;
    POOL_POISON(p, (ClassOf(bytes) + 1) * kGrain);
}

size_t BlockPool::LiveBlocks() { return ThePool().live; }

size_t BlockPool::ChunkBytes() { return ThePool().chunks.size() * kChunkBytes; }

bool BlockPool::ReleaseIfUnused() {
    Pool& pool = ThePool();
    if (pool.live != 0) return false;
    for (void* chunk : pool.chunks) {
        POOL_UNPOISON(chunk, kChunkBytes);
        ::operator delete(chunk);
    }
    pool.chunks.clear();
    pool.chunks.shrink_to_fit();
    for (SizeClass& sc : pool.classes) sc = SizeClass{};
    return true;
}
