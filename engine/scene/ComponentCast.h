#pragma once
// dynamic_cast for the per-frame look-ups (GetComponent<T>, the layout pass, canvas groups up a chain),
// remembered per class: a component's class never changes, and where a class's T part sits inside it is the
// same for every object of that class, so the cast is asked once per class and then answered from a small
// table. The answer is always the one dynamic_cast gives. Scene objects live on the game thread only.
//
//   if (auto* lc = ComponentCast<LayoutController>(component)) lc->ApplyLayout();
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>

#include "engine/scene/Component.h"

namespace component_cast_detail {
struct Entry {
    const std::type_info* type = nullptr;
    std::ptrdiff_t offset = 0;
    bool is = false;
};
// A class is looked for in kWays neighbouring slots from its own, so that a few classes that hash alike (the
// components of one object, asked of every frame) don't keep pushing each other out.
inline constexpr std::size_t kSlots = 64, kWays = 4;
inline std::size_t SlotOf(const std::type_info* type) {
    return static_cast<std::size_t>((reinterpret_cast<std::uintptr_t>(type) * 0x9E3779B97F4A7C15ull) >> 58);
}
template <class T>
inline Entry table[kSlots];
template <class T>
inline std::size_t nextVictim = 0;  // which of the ways a class new to a full neighbourhood takes
}  // namespace component_cast_detail

template <class T>
T* ComponentCast(const Component* c) {
    using namespace component_cast_detail;
    static_assert(!std::is_const_v<T>);
    if (!c) return nullptr;
    auto* self = const_cast<Component*>(c);
    if constexpr (std::is_base_of_v<T, Component>) {
        return self;
    } else {
        const std::type_info* type = &typeid(*self);
        const std::size_t home = SlotOf(type);
        Entry* free = nullptr;
        for (std::size_t w = 0; w < kWays; ++w) {
            Entry& e = table<T>[(home + w) % kSlots];
            if (e.type == type) return e.is ? reinterpret_cast<T*>(reinterpret_cast<char*>(self) + e.offset) : nullptr;
            if (!e.type && !free) free = &e;
        }
        std::size_t way = nextVictim<T>;
        nextVictim<T> = way + 1;
        Entry& e = free ? *free : table<T>[(home + way % kWays) % kSlots];
        T* p = dynamic_cast<T*>(self);
        e.type = type;
        e.is = p != nullptr;
        e.offset = p ? reinterpret_cast<char*>(p) - reinterpret_cast<char*>(self) : 0;
        return p;
    }
}
