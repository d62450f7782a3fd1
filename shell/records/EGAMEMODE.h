#pragma once
// Difficulty. Saves store the number (SoulData::EGAMEMODE).
#include <cstdint>
#include <span>

#include "engine/io/EnumTraits.h"

enum class EGAMEMODE : std::int32_t { VERYEASY = 0, EASY = 1, NORMAL = 2, HARD = 3, VERYHARD = 4, ULTRAHARD = 5 };

template <>
struct EnumTraits<EGAMEMODE> {
    static std::span<const EnumEntry<EGAMEMODE>> Entries() {
        using E = EGAMEMODE;
        static constexpr EnumEntry<E> k[] = {{E::VERYEASY, "VERYEASY"}, {E::EASY, "EASY"}, {E::NORMAL, "NORMAL"}, {E::HARD, "HARD"}, {E::VERYHARD, "VERYHARD"}, {E::ULTRAHARD, "ULTRAHARD"}};
        return k;
    }
};
