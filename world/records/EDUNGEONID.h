#pragma once
// Dungeon identities.
#include "engine/io/EnumTraits.h"

namespace DUN {

enum class EDUNGEONID : int {
    NOTHING = 0, D001 = 1, D002 = 2,
    D003 = 3, D004 = 4, D005 = 5,
    D006 = 6, D007 = 7, D008 = 8,
    D009 = 9, D010 = 10, D5_0_URBANAREA_SIDEST = 11,
    D5_URBANAREA = 12, D5_1_SUPPLY = 13, D5_2_UNDERPATH = 14,
    D5_3_RIVER = 15, D5_4_STATION = 16, D5_5_BRIDGE = 17,
    D4 = 18, D4_1_HIGHWAY = 19, D4_2_HIGHWAY2 = 20,
    D4_3 = 21, D4_4 = 22, D4_5 = 23,
    D3 = 24, D3_1_PARKING = 25, D3_2_TUNNEL = 26,
    D3_3_BUILDING = 27, D3_4 = 28, D3_5 = 29,
    D2 = 30, D2_1_PORT = 31, D2_2_SHIP = 32,
    D2_3_DOC = 33, D2_4_UNDERGROUNG = 34, D2_5_RUINEDBUILDING = 35,
    D5_6_BACKSTREET = 36, D3_5_BACKSTREET_WEST = 37, D0_PORTHOUSE = 38,
    D0_OVERPASS = 39, D0_TRAIN = 40, D0_PARK = 41,
    D0_SEWER = 42, D0_GASSTAND = 43, D0_BRIDGE02 = 44,
    D0_GASSTATION = 45, D0_CEMETERY = 46,
};

}  // namespace DUN

template <>
struct EnumTraits<DUN::EDUNGEONID> {
    static std::span<const EnumEntry<DUN::EDUNGEONID>> Entries() {
        using E = DUN::EDUNGEONID;
        static constexpr EnumEntry<E> kEntries[] = {
            {E::NOTHING, "NOTHING"}, {E::D001, "D001"}, {E::D002, "D002"},
            {E::D003, "D003"}, {E::D004, "D004"}, {E::D005, "D005"},
            {E::D006, "D006"}, {E::D007, "D007"}, {E::D008, "D008"},
            {E::D009, "D009"}, {E::D010, "D010"}, {E::D5_0_URBANAREA_SIDEST, "D5_0_URBANAREA_SIDEST"},
            {E::D5_URBANAREA, "D5_URBANAREA"}, {E::D5_1_SUPPLY, "D5_1_SUPPLY"}, {E::D5_2_UNDERPATH, "D5_2_UNDERPATH"},
            {E::D5_3_RIVER, "D5_3_RIVER"}, {E::D5_4_STATION, "D5_4_STATION"}, {E::D5_5_BRIDGE, "D5_5_BRIDGE"},
            {E::D4, "D4"}, {E::D4_1_HIGHWAY, "D4_1_HIGHWAY"}, {E::D4_2_HIGHWAY2, "D4_2_HIGHWAY2"},
            {E::D4_3, "D4_3"}, {E::D4_4, "D4_4"}, {E::D4_5, "D4_5"},
            {E::D3, "D3"}, {E::D3_1_PARKING, "D3_1_PARKING"}, {E::D3_2_TUNNEL, "D3_2_TUNNEL"},
            {E::D3_3_BUILDING, "D3_3_BUILDING"}, {E::D3_4, "D3_4"}, {E::D3_5, "D3_5"},
            {E::D2, "D2"}, {E::D2_1_PORT, "D2_1_PORT"}, {E::D2_2_SHIP, "D2_2_SHIP"},
            {E::D2_3_DOC, "D2_3_DOC"}, {E::D2_4_UNDERGROUNG, "D2_4_UNDERGROUNG"}, {E::D2_5_RUINEDBUILDING, "D2_5_RUINEDBUILDING"},
            {E::D5_6_BACKSTREET, "D5_6_BACKSTREET"}, {E::D3_5_BACKSTREET_WEST, "D3_5_BACKSTREET_WEST"}, {E::D0_PORTHOUSE, "D0_PORTHOUSE"},
            {E::D0_OVERPASS, "D0_OVERPASS"}, {E::D0_TRAIN, "D0_TRAIN"}, {E::D0_PARK, "D0_PARK"},
            {E::D0_SEWER, "D0_SEWER"}, {E::D0_GASSTAND, "D0_GASSTAND"}, {E::D0_BRIDGE02, "D0_BRIDGE02"},
            {E::D0_GASSTATION, "D0_GASSTATION"}, {E::D0_CEMETERY, "D0_CEMETERY"},
        };
        return kEntries;
    }
};
