#pragma once
// Battle flow option: turns, or countdowns (FIRSTTOUCH, RAPID). Saves store the number (SoulData::EBATTLEMODE).
#include <cstdint>
#include <span>

#include "engine/io/EnumTraits.h"

enum class EBATTLEMODE : std::int32_t { NORMAL = 0, FIRSTTOUCH = 1, RAPID = 2 };

template <>
struct EnumTraits<EBATTLEMODE> {
    static std::span<const EnumEntry<EBATTLEMODE>> Entries() {
        using E = EBATTLEMODE;
        static constexpr EnumEntry<E> k[] = {{E::NORMAL, "NORMAL"}, {E::FIRSTTOUCH, "FIRSTTOUCH"}, {E::RAPID, "RAPID"}};
        return k;
    }
};
