/*
 * Expands one value list into both the EBGM enum and the entry table behind EnumTraits, so a track
 * added to the list reaches both.
 */
#pragma once
// Sub tracks played over the paused main music through GameManager::PlaySubBgm.
#include "engine/io/EnumTraits.h"

// clang-format off
#define SV_EBGM_VALUES(X_)                                                                               \
    X_(BATTLE_NORMAL, 0) X_(BATTLE_LASTWAVE, 1) X_(BATTLE_BOSS, 2) X_(BATTLE_LAST, 3) X_(EVENT, 4)       \
    X_(EVENT_A, 5) X_(EVENT_B, 6) X_(EVENT_C, 7) X_(EVENT_D, 8) X_(YAKUMO, 9) X_(ENDING, 10) X_(WIN, 11) \
    X_(LOSE, 12) X_(BATTLE_GATE, 13) X_(BATTLE_SGATE, 14)
// clang-format on
enum class EBGM : int { SV_EBGM_VALUES(SV_ENUM_VALUE) };

template <>
struct EnumTraits<EBGM> {
    static std::span<const EnumEntry<EBGM>> Entries() {
        using E = EBGM;
        // Static because the returned span only points at this array, which has to outlive the
        // call.
        static constexpr EnumEntry<E> kEntries[] = {SV_EBGM_VALUES(SV_ENUM_ENTRY)};
        return kEntries;
    }
};
