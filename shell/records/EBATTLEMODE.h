#pragma once
// Battle flow option: turns, or countdowns (FIRSTTOUCH, RAPID). Saves store the number (SoulData::EBATTLEMODE).
#include <cstdint>
#include <span>

#include "engine/io/EnumTraits.h"

// clang-format off
#define SV_EBATTLEMODE_VALUES(X_)                \
    X_(NORMAL, 0) X_(FIRSTTOUCH, 1) X_(RAPID, 2)
// clang-format on
enum class EBATTLEMODE : std::int32_t { SV_EBATTLEMODE_VALUES(SV_ENUM_VALUE) };

template <>
struct EnumTraits<EBATTLEMODE> {
    static std::span<const EnumEntry<EBATTLEMODE>> Entries() {
        using E = EBATTLEMODE;
        static constexpr EnumEntry<E> k[] = {SV_EBATTLEMODE_VALUES(SV_ENUM_ENTRY)};
        return k;
    }
};
