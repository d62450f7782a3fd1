/*
 * Names and numbers the stage slots in a single list, SV_EPOS_VALUES, expanded here into the enum
 * and in EPOS.cpp into the table behind EnumTraits<EPOS>. The numbers run from 0 to 175 without a
 * gap, so a new slot can take 176 and leave stored numbers alone; renumbering a slot changes what
 * saves mean, and renaming one breaks assets that spell the old name. NONE is 22, not 0: a
 * zero-initialised EPOS is the real slot DF_UNDER, which is also the default of ENEMYIDPOS::ePOS.
 * Code that means no slot has to write EPOS::NONE.
 */
#pragma once
// Stage slots: every place the battle scene puts something. Saves store the numbers, assets the names.
#include <cstdint>
#include <span>

#include "engine/io/EnumTraits.h"

// clang-format off
#define SV_EPOS_VALUES(X_)                                                                           \
    X_(DF_UNDER, 0) X_(DF_CENTER, 1) X_(DF_OVER, 2) X_(MD_UNDER, 3) X_(MD_CENTER, 4) X_(MD_OVER, 5)  \
    X_(FW_UNDER, 6)                                                                                  \
    X_(FW_CENTER, 7) X_(FW_OVER, 8) X_(MD_DF_OVER, 9) X_(MD_DF_UNDER, 10) X_(MD_FW_OVER, 11)         \
    X_(MD_FW_UNDER, 12)                                                                              \
    X_(PT_ONLY, 13) X_(PT_2_1, 14) X_(PT_2_2, 15) X_(PT_3_1, 16) X_(PT_3_2, 17) X_(PT_3_3, 18)       \
    X_(UTSUWA, 19)                                                                                   \
    X_(MD_DF_CENTER, 20) X_(PT_SOULDRIVE, 21) X_(NONE, 22) X_(GATEGACHA, 23) X_(DUNGEON_E, 24)       \
    X_(DUNGEON_W, 25)                                                                                \
    X_(DUNGEON_N, 26) X_(DUNGEON_S, 27) X_(EXIT, 28) X_(DUN_A01, 29) X_(DUN_A02, 30) X_(DUN_A03, 31) \
    X_(DUN_A04, 32)                                                                                  \
    X_(DUN_A05, 33) X_(DUN_A06, 34) X_(DUN_A07, 35) X_(DUN_A08, 36) X_(DUN_A09, 37) X_(DUN_B01, 38)  \
    X_(DUN_B02, 39)                                                                                  \
    X_(DUN_B03, 40) X_(DUN_B04, 41) X_(DUN_B05, 42) X_(DUN_B06, 43) X_(DUN_B07, 44) X_(DUN_B08, 45)  \
    X_(DUN_B09, 46)                                                                                  \
    X_(DUN_C01, 47) X_(DUN_C02, 48) X_(DUN_C03, 49) X_(DUN_C04, 50) X_(DUN_C05, 51) X_(DUN_C06, 52)  \
    X_(DUN_C07, 53)                                                                                  \
    X_(DUN_C08, 54) X_(DUN_C09, 55) X_(DUN_D01, 56) X_(DUN_D02, 57) X_(DUN_D03, 58) X_(DUN_D04, 59)  \
    X_(DUN_D05, 60)                                                                                  \
    X_(DUN_D06, 61) X_(DUN_D07, 62) X_(DUN_D08, 63) X_(DUN_D09, 64) X_(DUN_E01, 65) X_(DUN_E02, 66)  \
    X_(DUN_E03, 67)                                                                                  \
    X_(DUN_E04, 68) X_(DUN_E05, 69) X_(DUN_E06, 70) X_(DUN_E07, 71) X_(DUN_E08, 72) X_(DUN_E09, 73)  \
    X_(DUN_F01, 74)                                                                                  \
    X_(DUN_F02, 75) X_(DUN_F03, 76) X_(DUN_F04, 77) X_(DUN_F05, 78) X_(DUN_F06, 79) X_(DUN_F07, 80)  \
    X_(DUN_F08, 81)                                                                                  \
    X_(DUN_F09, 82) X_(DUN_HEKIMEN01, 83) X_(DUN_HEKIMEN02, 84) X_(DUN_HEKIMEN03, 85)                \
    X_(DUN_HEKIMEN04, 86)                                                                            \
    X_(DUN_HEKIMEN05, 87) X_(DUN_HEKIMEN06, 88) X_(DUN_HEKIMEN07, 89) X_(DUN_HEKIMEN08, 90)          \
    X_(DUN_HEKIMEN09, 91)                                                                            \
    X_(DUN_UPDOOR, 92) X_(DUN_RIGHT, 93) X_(DUN_LEFT, 94) X_(DUN_DOWN, 95) X_(DUN_UPDOOR_ONOBJ, 96)  \
    X_(DUN_RIGHT_ONOBJ, 97)                                                                          \
    X_(DUN_LEFT_ONOBJ, 98) X_(DUN_DOWN_ONOBJ, 99) X_(DUN_HEKI_A_01, 100) X_(DUN_HEKI_A_02, 101)      \
    X_(DUN_HEKI_A_03, 102)                                                                           \
    X_(DUN_HEKI_A_04, 103) X_(DUN_HEKI_A_05, 104) X_(DUN_HEKI_A_06, 105) X_(DUN_HEKI_A_07, 106)      \
    X_(DUN_HEKI_A_08, 107)                                                                           \
    X_(DUN_HEKI_A_09, 108) X_(DUN_HEKI_B_01, 109) X_(DUN_HEKI_B_02, 110) X_(DUN_HEKI_B_03, 111)      \
    X_(DUN_HEKI_B_04, 112)                                                                           \
    X_(DUN_HEKI_B_05, 113) X_(DUN_HEKI_B_06, 114) X_(DUN_HEKI_B_07, 115) X_(DUN_HEKI_B_08, 116)      \
    X_(DUN_HEKI_B_09, 117)                                                                           \
    X_(DUN_HEKI_C_01, 118) X_(DUN_HEKI_C_02, 119) X_(DUN_HEKI_C_03, 120) X_(DUN_HEKI_C_04, 121)      \
    X_(DUN_HEKI_C_05, 122)                                                                           \
    X_(DUN_HEKI_C_06, 123) X_(DUN_HEKI_C_07, 124) X_(DUN_HEKI_C_08, 125) X_(DUN_HEKI_C_09, 126)      \
    X_(DUN_HEKI_D_01, 127)                                                                           \
    X_(DUN_HEKI_D_02, 128) X_(DUN_HEKI_D_03, 129) X_(DUN_HEKI_D_04, 130) X_(DUN_HEKI_D_05, 131)      \
    X_(DUN_HEKI_D_06, 132)                                                                           \
    X_(DUN_HEKI_D_07, 133) X_(DUN_HEKI_D_08, 134) X_(DUN_HEKI_D_09, 135) X_(DUN_HEKI_E_01, 136)      \
    X_(DUN_HEKI_E_02, 137)                                                                           \
    X_(DUN_HEKI_E_03, 138) X_(DUN_HEKI_E_04, 139) X_(DUN_HEKI_E_05, 140) X_(DUN_HEKI_E_06, 141)      \
    X_(DUN_HEKI_E_07, 142)                                                                           \
    X_(DUN_HEKI_E_08, 143) X_(DUN_HEKI_E_09, 144) X_(DUN_HEKI_F_01, 145) X_(DUN_HEKI_F_02, 146)      \
    X_(DUN_HEKI_F_03, 147)                                                                           \
    X_(DUN_HEKI_F_04, 148) X_(DUN_HEKI_F_05, 149) X_(DUN_HEKI_F_06, 150) X_(DUN_HEKI_F_07, 151)      \
    X_(DUN_HEKI_F_08, 152)                                                                           \
    X_(DUN_HEKI_F_09, 153) X_(SHOT_OVER_1, 154) X_(SHOT_OVER_2, 155) X_(SHOT_OVER_3, 156)            \
    X_(SHOT_OVER_4, 157)                                                                             \
    X_(SHOT_OVER_5, 158) X_(SHOT_CENTER_1, 159) X_(SHOT_CENTER_2, 160) X_(SHOT_CENTER_3, 161)        \
    X_(SHOT_CENTER_4, 162)                                                                           \
    X_(SHOT_CENTER_5, 163) X_(SHOT_UNDER_1, 164) X_(SHOT_UNDER_2, 165) X_(SHOT_UNDER_3, 166)         \
    X_(SHOT_UNDER_4, 167)                                                                            \
    X_(SHOT_UNDER_5, 168) X_(SHOT_OVER_6, 169) X_(SHOT_CENTER_0, 170) X_(SHOT_UNDER_0, 171)          \
    X_(DUNGEON_CENTER, 172)                                                                          \
    X_(EATER, 173) X_(DF_CENTER_F, 174) X_(DF_CENTER_F2, 175)
// clang-format on
enum class EPOS : std::int32_t { SV_EPOS_VALUES(SV_ENUM_VALUE) };

// Some blocks are regular enough to check by arithmetic. DUN_A01 to DUN_F09 are six rows of nine
// from 29, so DUN_C04 is 29 + 2 * 9 + 3 = 50. DUN_HEKI_A_01 to DUN_HEKI_F_09 repeat that layout
// from 100, 71 above the matching DUN_ slot: DUN_HEKI_C_04 is 121. Each _ONOBJ slot is 4 above its
// plain one, as in DUN_LEFT 94 and DUN_LEFT_ONOBJ 98. The SHOT_ slots break the pattern:
// SHOT_OVER_1 to SHOT_OVER_5 are 154 to 158, but SHOT_OVER_6 is 169, since 159 is SHOT_CENTER_1.
template <>
struct EnumTraits<EPOS> {
    // Here a slot's number is also its position in the span, for instance UTSUWA at 19, but only
    // while the list stays in ascending order without gaps; comparing values doesn't depend on
    // that. The specialization stands beside the enum because it must be declared before any code
    // uses EnumTraits<EPOS>, while the body sits in one .cpp since it is not inline. In the list
    // above, each line but the last needs its trailing backslash, and a // comment inside it would
    // swallow the entries that follow, because lines are joined before comments are removed.
    static std::span<const EnumEntry<EPOS>> Entries();
};
