/*
 * Holds the dungeon ids in one list that expands into the enum and its name table. The dungeon
 * asset is read with EnumForm::Name and validation prints ids through EnumName, so an entry's
 * spelling matters as much as its number.
 */
#pragma once
// Dungeon identities.
#include "engine/io/EnumTraits.h"

namespace DUN {

// clang-format off
#define SV_EDUNGEONID_VALUES(X_)                                              \
    X_(NOTHING, 0) X_(D001, 1) X_(D002, 2)                                    \
    X_(D003, 3) X_(D004, 4) X_(D005, 5)                                       \
    X_(D006, 6) X_(D007, 7) X_(D008, 8)                                       \
    X_(D009, 9) X_(D010, 10) X_(D5_0_URBANAREA_SIDEST, 11)                    \
    X_(D5_URBANAREA, 12) X_(D5_1_SUPPLY, 13) X_(D5_2_UNDERPATH, 14)           \
    X_(D5_3_RIVER, 15) X_(D5_4_STATION, 16) X_(D5_5_BRIDGE, 17)               \
    X_(D4, 18) X_(D4_1_HIGHWAY, 19) X_(D4_2_HIGHWAY2, 20)                     \
    X_(D4_3, 21) X_(D4_4, 22) X_(D4_5, 23)                                    \
    X_(D3, 24) X_(D3_1_PARKING, 25) X_(D3_2_TUNNEL, 26)                       \
    X_(D3_3_BUILDING, 27) X_(D3_4, 28) X_(D3_5, 29)                           \
    X_(D2, 30) X_(D2_1_PORT, 31) X_(D2_2_SHIP, 32)                            \
    X_(D2_3_DOC, 33) X_(D2_4_UNDERGROUNG, 34) X_(D2_5_RUINEDBUILDING, 35)     \
    X_(D5_6_BACKSTREET, 36) X_(D3_5_BACKSTREET_WEST, 37) X_(D0_PORTHOUSE, 38) \
    X_(D0_OVERPASS, 39) X_(D0_TRAIN, 40) X_(D0_PARK, 41)                      \
    X_(D0_SEWER, 42) X_(D0_GASSTAND, 43) X_(D0_BRIDGE02, 44)                  \
    X_(D0_GASSTATION, 45) X_(D0_CEMETERY, 46)
// clang-format on
enum class EDUNGEONID : int { SV_EDUNGEONID_VALUES(SV_ENUM_VALUE) };

}  // namespace DUN

// Placed outside DUN because a specialisation has to sit in a namespace that encloses its primary
// template, and EnumTraits is global.
template <>
struct EnumTraits<DUN::EDUNGEONID> {
    static std::span<const EnumEntry<DUN::EDUNGEONID>> Entries() {
        using E = DUN::EDUNGEONID;
        // NOTHING is in the table like any other entry, so it has a name too; it is
        // ValidateDungeonObject that rejects it as a dungeon's id.
        static constexpr EnumEntry<E> kEntries[] = {SV_EDUNGEONID_VALUES(SV_ENUM_ENTRY)};
        return kEntries;
    }
};
