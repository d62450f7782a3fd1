/*
 * Expands one list of room codes into the enum and its name table. A code alone does not identify
 * a room: Dungeon::FindRoom compares it together with the room's FLOOR, and validation allows the
 * same code on different floors. NOTHING marks an unset id, while EXIT and EXIT_DISCOVER are
 * accepted as connection targets without a matching room.
 */
#pragma once
// Room letter codes. Lettered blocks carry a floor suffix; saves store the numbers, so never renumber.
#include "engine/io/EnumTraits.h"

namespace DUN {

// clang-format off
#define SV_EROOMID_VALUES(X_)                                                     \
    X_(NOTHING, 0) X_(A, 1) X_(B, 2) X_(C, 3) X_(D, 4) X_(E, 5)                   \
    X_(F, 6) X_(G, 7) X_(H, 8) X_(I, 9) X_(J, 10) X_(K, 11)                       \
    X_(L, 12) X_(M, 13) X_(N, 14) X_(O, 15) X_(P, 16) X_(Q, 17)                   \
    X_(R, 18) X_(S, 19) X_(T, 20) X_(U, 21) X_(V, 22) X_(W, 23)                   \
    X_(X, 24) X_(Y, 25) X_(Z, 26) X_(EXIT, 27) X_(A11, 28) X_(B11, 29)            \
    X_(C11, 30) X_(D11, 31) X_(E11, 32) X_(F11, 33) X_(G11, 34) X_(H11, 35)       \
    X_(I11, 36) X_(J11, 37) X_(K11, 38) X_(L11, 39) X_(M11, 40) X_(N11, 41)       \
    X_(O11, 42) X_(P11, 43) X_(Q11, 44) X_(R11, 45) X_(S11, 46) X_(T11, 47)       \
    X_(U11, 48) X_(V11, 49) X_(W11, 50) X_(X11, 51) X_(Y11, 52) X_(Z11, 53)       \
    X_(A09, 54) X_(B09, 55) X_(C09, 56) X_(D09, 57) X_(E09, 58) X_(F09, 59)       \
    X_(G09, 60) X_(H09, 61) X_(I09, 62) X_(J09, 63) X_(K09, 64) X_(L09, 65)       \
    X_(M09, 66) X_(N09, 67) X_(O09, 68) X_(P09, 69) X_(Q09, 70) X_(R09, 71)       \
    X_(S09, 72) X_(T09, 73) X_(U09, 74) X_(V09, 75) X_(W09, 76) X_(X09, 77)       \
    X_(Y09, 78) X_(Z09, 79) X_(A12, 80) X_(B12, 81) X_(C12, 82) X_(D12, 83)       \
    X_(E12, 84) X_(F12, 85) X_(G12, 86) X_(H12, 87) X_(I12, 88) X_(J12, 89)       \
    X_(K12, 90) X_(L12, 91) X_(M12, 92) X_(N12, 93) X_(O12, 94) X_(P12, 95)       \
    X_(Q12, 96) X_(R12, 97) X_(S12, 98) X_(T12, 99) X_(U12, 100) X_(V12, 101)     \
    X_(W12, 102) X_(X12, 103) X_(Y12, 104) X_(Z12, 105) X_(A08, 106) X_(B08, 107) \
    X_(C08, 108) X_(D08, 109) X_(E08, 110) X_(F08, 111) X_(G08, 112) X_(H08, 113) \
    X_(I08, 114) X_(J08, 115) X_(K08, 116) X_(L08, 117) X_(M08, 118) X_(N08, 119) \
    X_(O08, 120) X_(P08, 121) X_(Q08, 122) X_(R08, 123) X_(S08, 124) X_(T08, 125) \
    X_(U08, 126) X_(V08, 127) X_(W08, 128) X_(X08, 129) X_(Y08, 130) X_(Z08, 131) \
    X_(A13, 132) X_(B13, 133) X_(C13, 134) X_(D13, 135) X_(E13, 136) X_(F13, 137) \
    X_(G13, 138) X_(H13, 139) X_(I13, 140) X_(J13, 141) X_(K13, 142) X_(L13, 143) \
    X_(M13, 144) X_(N13, 145) X_(O13, 146) X_(P13, 147) X_(Q13, 148) X_(R13, 149) \
    X_(S13, 150) X_(T13, 151) X_(U13, 152) X_(V13, 153) X_(W13, 154) X_(X13, 155) \
    X_(Y13, 156) X_(Z13, 157) X_(A07, 158) X_(B07, 159) X_(C07, 160) X_(D07, 161) \
    X_(E07, 162) X_(F07, 163) X_(G07, 164) X_(H07, 165) X_(I07, 166) X_(J07, 167) \
    X_(K07, 168) X_(L07, 169) X_(M07, 170) X_(N07, 171) X_(O07, 172) X_(P07, 173) \
    X_(Q07, 174) X_(R07, 175) X_(S07, 176) X_(T07, 177) X_(U07, 178) X_(V07, 179) \
    X_(W07, 180) X_(X07, 181) X_(Y07, 182) X_(Z07, 183) X_(EXIT_DISCOVER, 184)
// clang-format on
enum class EROOMID : int { SV_EROOMID_VALUES(SV_ENUM_VALUE) };

}  // namespace DUN

// After the plain letters (1 to 26) and EXIT (27) come blocks of 26 with the suffixes 11, 09, 12,
// 08, 13 and 07, starting at 28, 54, 80, 106, 132 and 158. M12 is therefore 80 + 12 = 92. The
// blocks do not follow the suffix order: A11 is 28 but A09 is 54, so comparing values says nothing
// about floors. A new code belongs after EXIT_DISCOVER, from 185 on.
template <>
struct EnumTraits<DUN::EROOMID> {
    static std::span<const EnumEntry<DUN::EROOMID>> Entries() {
        using E = DUN::EROOMID;
        // Entries keep list order, and since the values run from 0 to 184 without a gap, index and
        // value coincide here. That does not hold for every enum built this way: EDISASTERRANK
        // jumps from 0 to 3, so shared code should compare values rather than index by them.
        static constexpr EnumEntry<E> kEntries[] = {SV_EROOMID_VALUES(SV_ENUM_ENTRY)};
        return kEntries;
    }
};
