/*
 * Builds the ESE enum and its EnumTraits entries from one list, so an effect is added in a single
 * place. Each number is written out, so moving an entry within the list doesn't change its value.
 */
#pragma once
// The shell's interface sound effects, played through GameManager::PlaySE.
#include "engine/io/EnumTraits.h"

// clang-format off
#define SV_ESE_VALUES(X_)                                                                           \
    X_(SELECT, 0) X_(OK, 1) X_(CANCEL, 2) X_(SUCCESS, 3) X_(SAVE, 4) X_(LORD, 5) X_(ALERT, 6)       \
    X_(REWARD, 7)                                                                                   \
    X_(COUNTUP, 8) X_(SKILLLVUP, 9) X_(TALK_LOW, 10) X_(TALK_HIGH, 11) X_(DATA, 12) X_(VENDING, 13) \
    X_(PURCHASE, 14) X_(ESCAPE, 15) X_(NEWBONUS, 16) X_(DUST, 17) X_(SWITCH_A, 18) X_(SWITCH_D, 19) \
    X_(GET, 20) X_(INFO, 21) X_(SUBM_START, 22) X_(SUBM_END, 23) X_(SGATE, 24)
// clang-format on
enum class ESE : int { SV_ESE_VALUES(SV_ENUM_VALUE) };

template <>
struct EnumTraits<ESE> {
    static std::span<const EnumEntry<ESE>> Entries() {
        using E = ESE;
        // A span owns nothing, so the array is static to outlast the call.
        static constexpr EnumEntry<E> kEntries[] = {SV_ESE_VALUES(SV_ENUM_ENTRY)};
        return kEntries;
    }
};
