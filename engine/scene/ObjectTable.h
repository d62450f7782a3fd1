#pragma once
// The slot table behind checked references: every live scene object and component has a slot; a
// handle is (index, generation) and resolves only while the slot still carries that generation.
// Freeing a slot bumps its generation, so old handles read as empty forever after.
#include <cstddef>
#include <cstdint>
#include <vector>

class Object;

struct ObjectId {
    uint32_t index = 0;
    uint32_t generation = 0;  // 0: no object
    constexpr bool operator==(const ObjectId&) const = default;
    constexpr explicit operator bool() const { return generation != 0; }
    constexpr uint64_t Packed() const { return (static_cast<uint64_t>(generation) << 32) | index; }
};

class ObjectTable {
public:
    static ObjectId Register(Object* obj);
    static void Release(ObjectId id);
    static bool IsLive(ObjectId id) {
        return id.generation != 0 && id.index < slots_.size() && slots_[id.index].generation == id.generation;
    }
    static Object* Resolve(ObjectId id) { return IsLive(id) ? slots_[id.index].object : nullptr; }
    static size_t LiveCount();

private:
    struct Slot {
        Object* object = nullptr;
        uint32_t generation = 1;
        uint32_t nextFree = 0;
    };
    static inline std::vector<Slot> slots_;
    static inline uint32_t freeHead_ = UINT32_MAX;
    static inline size_t live_ = 0;
};
