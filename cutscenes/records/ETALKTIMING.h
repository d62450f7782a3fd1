/*
 * Declares the bark moments and their name table from one list, so that an entry is added in one
 * place.
 */
#pragma once
// The battle moments at which a character may bark a line.
#include "engine/io/EnumTraits.h"

namespace CUT {

// clang-format off
#define SV_ETALKTIMING_VALUES(X_)                                                                     \
    X_(TALK_BATTLE_READYs, 0) X_(TALK_BATTLE_READYBOSSs, 1) X_(TALK_BATTLE_ATTACKs, 2)                \
    X_(TALK_BATTLE_SUPPORTs, 3) X_(TALK_BATTLE_SUPPORTHXs, 4) X_(TALK_BATTLE_DAMAGEs, 5)              \
    X_(TALK_BATTLE_DEATHs, 6) X_(TALK_BATTLE_FINISHs, 7) X_(TALK_BATTLE_WINs, 8)                      \
    X_(TALK_BATTLE_SELFs, 9) X_(TALK_BATTLE_UNIONSTARTs, 10) X_(TALK_ALTANATE, 11)                    \
    X_(TALK_ALTANATE_RETURN, 12) X_(TALK_ITEM_FOOD_NO, 13) X_(TALK_ITEM_MEDIC, 14)                    \
    X_(TALK_ITEM_MEDIC_NO, 15) X_(TALK_BATTLE_LVUPs, 16) X_(TALK_BATTLE_COOLs, 17)                    \
    X_(TALK_BATTLE_LINKs, 18) X_(TALK_BATTLE_LINKDs, 19)
// clang-format on
enum class ETALKTIMING : int { SV_ETALKTIMING_VALUES(SV_ENUM_VALUE) };

}  // namespace CUT

template <>
struct EnumTraits<CUT::ETALKTIMING> {
    static std::span<const EnumEntry<CUT::ETALKTIMING>> Entries() {
        using E = CUT::ETALKTIMING;
        // Values run from 0 to 19 in list order, so an index into the table equals the value:
        // entry 11 is TALK_ALTANATE. Related moments are not all adjacent, as TALK_BATTLE_LVUPs
        // (16) follows the TALK_ITEM entries (13 to 15), so a single range test cannot pick out
        // the TALK_BATTLE ones.
        static constexpr EnumEntry<E> kEntries[] = {SV_ETALKTIMING_VALUES(SV_ENUM_ENTRY)};
        return kEntries;
    }
};
