/*
 * Defines the EGAMEMODE enum and its entry table from one list with written-out numbers; since
 * saves hold those numbers, a new value needs an unused one.
 */
#pragma once
// Difficulty. Saves store the number (SoulData::EGAMEMODE).
#include <cstdint>
#include <span>

#include "engine/io/EnumTraits.h"

// clang-format off
#define SV_EGAMEMODE_VALUES(X_)                                                            \
    X_(VERYEASY, 0) X_(EASY, 1) X_(NORMAL, 2) X_(HARD, 3) X_(VERYHARD, 4) X_(ULTRAHARD, 5)
// clang-format on
enum class EGAMEMODE : std::int32_t { SV_EGAMEMODE_VALUES(SV_ENUM_VALUE) };

template <>
struct EnumTraits<EGAMEMODE> {
    static std::span<const EnumEntry<EGAMEMODE>> Entries() {
        using E = EGAMEMODE;
        // The span returned below refers to this static array without copying it.
        static constexpr EnumEntry<E> k[] = {SV_EGAMEMODE_VALUES(SV_ENUM_ENTRY)};
        return k;
    }
};
