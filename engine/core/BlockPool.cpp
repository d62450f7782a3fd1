#include "engine/core/BlockPool.h"

#include <cstdint>
#include <cstdlib>
#include <thread>
#include <vector>

#include "engine/core/Debug.h"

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
#ifdef SV_POOL_POISON
    // Freed blocks wait here, still reading as freed, before they are handed out again, so a use after free
    // is caught for a long while and not only until the block's next owner.
    static constexpr size_t kQuarantine = 1 << 14;
    std::vector<std::pair<FreeBlock*, size_t>> quarantine = std::vector<std::pair<FreeBlock*, size_t>>(kQuarantine);
    size_t held = 0, oldest = 0;
    std::thread::id owner = std::this_thread::get_id();
#endif
};

// Never destroyed: blocks may be freed by the last static destructors, after any pool object would be gone.
// The chunks stay reachable from here, so a leak check at exit doesn't count them.
Pool& ThePool() {
    static Pool* pool = new Pool;
    return *pool;
}

size_t ClassOf(size_t bytes) { return bytes == 0 ? 0 : (bytes - 1) / BlockPool::kGrain; }

void PushFree(SizeClass& sc, FreeBlock* f) {
    POOL_UNPOISON(f, sizeof(FreeBlock));
    f->next = sc.free;
    sc.free = f;
    POOL_POISON(f, sizeof(FreeBlock));
}

#ifdef SV_POOL_POISON
// The pool keeps no locks: the checked build stops at the first use from another thread.
void CheckThread(const Pool& pool) {
    if (std::this_thread::get_id() == pool.owner) return;
    Debug::LogError("BlockPool used off the game thread");
    std::abort();
}
#else
void CheckThread(const Pool&) {}
#endif
}  // namespace

void* BlockPool::Allocate(size_t bytes) {
    Pool& pool = ThePool();
    CheckThread(pool);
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
    CheckThread(pool);
    --pool.live;
    if (bytes > kLargestBlock) {
        ::operator delete(p);
        return;
    }
    POOL_POISON(p, (ClassOf(bytes) + 1) * kGrain);
#ifdef SV_POOL_POISON
    if (pool.held == Pool::kQuarantine) {
        const auto [block, cls] = pool.quarantine[pool.oldest];
        PushFree(pool.classes[cls], block);
        pool.oldest = (pool.oldest + 1) % Pool::kQuarantine;
        --pool.held;
    }
    pool.quarantine[(pool.oldest + pool.held++) % Pool::kQuarantine] = {static_cast<FreeBlock*>(p), ClassOf(bytes)};
#else
    PushFree(pool.classes[ClassOf(bytes)], static_cast<FreeBlock*>(p));
#endif
}

size_t BlockPool::LiveBlocks() { return ThePool().live; }

size_t BlockPool::QuarantineLength() {
#ifdef SV_POOL_POISON
    return Pool::kQuarantine;
#else
    return 0;
#endif
}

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
#ifdef SV_POOL_POISON
    pool.held = pool.oldest = 0;
#endif
    return true;
}
