/*
 * Hands out slots from a free list threaded through the vector, growing it only when the list is
 * empty; reused indexes are told apart by generation.
 */
#include "engine/scene/ObjectTable.h"

ObjectId ObjectTable::Register(Object* obj) {
    uint32_t index;
    if (freeHead_ != UINT32_MAX) {
        index = freeHead_;
        freeHead_ = slots_[index].nextFree;
    } else {
        index = static_cast<uint32_t>(slots_.size());
        slots_.push_back(Slot{});
    }
    Slot& s = slots_[index];
    s.object = obj;
    s.nextFree = UINT32_MAX;
    ++live_;
    return ObjectId{index, s.generation};
}

void ObjectTable::Release(ObjectId id) {
    // Makes a second release harmless: after ReleaseSlot, the destructor's call finds a stale
    // generation and returns.
    if (!IsLive(id)) return;
    Slot& s = slots_[id.index];
    s.object = nullptr;
    if (++s.generation == 0) s.generation = 1;  // 0 means "no object"
    s.nextFree = freeHead_;
    freeHead_ = id.index;
    --live_;
}

size_t ObjectTable::LiveCount() { return live_; }
