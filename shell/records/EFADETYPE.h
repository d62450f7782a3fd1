/*
 * Generates the EFADETYPE enum and its EnumTraits entries from a single list, so the two can't
 * disagree.
 */
#pragma once
// The transition wipes (FadeManager::EFADETYPE).
#include <span>

#include "engine/io/EnumTraits.h"

// clang-format off
#define SV_EFADETYPE_VALUES(X_) \
    X_(BATTLEIN, 0)             \
    X_(BATTLEOUT, 1)            \
    X_(EVENTIN, 2)              \
    X_(EVENTOUT, 3)             \
    X_(DUNGEONMOVE, 4)
// clang-format on
enum class EFADETYPE : int { SV_EFADETYPE_VALUES(SV_ENUM_VALUE) };

template <>
struct EnumTraits<EFADETYPE> {
    static std::span<const EnumEntry<EFADETYPE>> Entries() {
        using E = EFADETYPE;
        // Static storage keeps the array alive for the span handed to the caller.
        static constexpr EnumEntry<E> kEntries[] = {SV_EFADETYPE_VALUES(SV_ENUM_ENTRY)};
        return kEntries;
    }
};
