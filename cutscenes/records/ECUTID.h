/*
 * Keeps the ids and their names in one macro list, which is expanded twice: once into the ECUTID
 * enumerators and once into the table that EnumTraits hands to code that turns ids into names or
 * back. An entry added to the list therefore reaches both. The name and number of an entry are
 * both relied on outside the code: the cut-scene asset is read with EnumForm::Name, while saves
 * hold numbers. Renaming an entry thus breaks the records that use the old name, and renumbering
 * one changes what an existing save says was cleared.
 */
#pragma once
// Cut-scene ids, and at the same time the ids of everything recorded as cleared (SoulData.CLEAREVENTs).
// Values run in blocks (0.., 200.., 300.., 500.., 900.., 1000..); saves store the numbers.
#include "engine/io/EnumTraits.h"

namespace CUT {

// clang-format off
#define SV_ECUTID_VALUES(X_)                                                                           \
    X_(NONE, 0) X_(OPENING, 1) X_(SOULCONTACT, 2)                                                      \
    X_(ENMEY01, 3) X_(GATE01, 4) X_(IZUNA, 5)                                                          \
    X_(DISCOVER_STATION, 6) X_(HIGHWAYRAMP, 7) X_(ALTANATION, 8)                                       \
    X_(RAMP_EXIT, 9) X_(XSYRINGE, 10) X_(KAGARI, 11)                                                   \
    X_(AWAY_STATION, 12) X_(STOP_STATION, 13) X_(HIDUME, 14)                                           \
    X_(ANNA, 15) X_(THREEGATE_CLEAR, 16) X_(SIXGATE_CLEAR, 17)                                         \
    X_(DISCOVER_UNDERPATH, 18) X_(DISCOVER_UNDERGROUND, 19) X_(CHOICE, 20)                             \
    X_(DISCOVER_BACKSTREET_WEST, 21) X_(A_022, 22) X_(C5_0_URBANAREA_SIDEST, 23)                       \
    X_(C5_URBANAREA, 24) X_(C5_1_SUPPLY, 25) X_(C5_2_UNDERPATH, 26)                                    \
    X_(C5_3_RIVER, 27) X_(C5_4_STATION, 28) X_(C5_5_BRIDGE, 29)                                        \
    X_(C4, 30) X_(C4_1_HIGHWAY, 31) X_(C4_2_HIGHWAY_2, 32)                                             \
    X_(C4_3, 33) X_(C4_4, 34) X_(C5_6_BACKSTREET, 35)                                                  \
    X_(C3, 36) X_(C3_1_PARKING, 37) X_(C3_2_TUNNEL, 38)                                                \
    X_(C3_3_BUILDING, 39) X_(C3_4, 40) X_(C3_5_BACKSTREET_WEST, 41)                                    \
    X_(C2, 42) X_(C2_1_PORT, 43) X_(C2_2_SHIP, 44)                                                     \
    X_(C2_3_DOC, 45) X_(C2_4_UNDERGROUNG, 46) X_(C2_5_RUINEDBUILDING, 47)                              \
    X_(C_RIVER_01, 48) X_(C_RIVER_02, 49) X_(C_RIVER_03, 50)                                           \
    X_(C_RIVER_04, 51) X_(C_BRIDGE_01, 52) X_(C_BRIDGE_02, 53)                                         \
    X_(C_BRIDGE_03, 54) X_(C_BRIDGE_04, 55) X_(C_TUNNEL_01, 56)                                        \
    X_(C_TUNNEL_02, 57) X_(C_TUNNEL_03, 58) X_(C_TUNNEL_04, 59)                                        \
    X_(C_PARKING_01, 60) X_(C_PARKING_02, 61) X_(C_PARKING_03, 62)                                     \
    X_(C_PARKING_04, 63) X_(C_ROCK_01, 64) X_(C_ROCK_02, 65)                                           \
    X_(C_ROCK_03, 66) X_(C_ROCK_04, 67) X_(C_WIND_01, 68)                                              \
    X_(C_WIND_02, 69) X_(C_WIND_03, 70) X_(C_WIND_04, 71)                                              \
    X_(C_INTERMISSION_01, 72) X_(C_INTERMISSION_02, 73) X_(C_INTERMISSION_03, 74)                      \
    X_(C_INTERMISSION_04, 75) X_(C_UNDERPATH_01, 76) X_(C_UNDERPATH_02, 77)                            \
    X_(C_UNDERPATH_03, 78) X_(C_UNDERPATH_04, 79) X_(C_PORT_01, 80)                                    \
    X_(C_PORT_02, 81) X_(C_PORT_03, 82) X_(C_PORT_04, 83)                                              \
    X_(C_SHIP_01, 84) X_(C_SHIP_02, 85) X_(C_SHIP_03, 86)                                              \
    X_(C_SHIP_04, 87) X_(C_DOC_01, 88) X_(C_DOC_02, 89)                                                \
    X_(C_DOC_03, 90) X_(C_DOC_04, 91) X_(C_STATION_01, 92)                                             \
    X_(C_STATION_02, 93) X_(C_STATION_03, 94) X_(C_STATION_04, 95)                                     \
    X_(C_STATION_05, 96) X_(C_END_01, 97) X_(C_END_02, 98)                                             \
    X_(C_END_03, 99) X_(C_BRIDGE_00, 100) X_(C_URBANA4_01, 101)                                        \
    X_(C_URBANA4_02, 102) X_(C_URBANA4_03, 103) X_(C_URBANA4_04, 104)                                  \
    X_(C_URBANA4_05, 105) X_(C_URBANA4_06, 106) X_(C_URBANA4_07, 107)                                  \
    X_(C_URBANA4_08, 108) X_(C_PARKING_05, 109) X_(C_PARKING_06, 110)                                  \
    X_(C_TUNNEL_00, 111) X_(C_SIXGATE_01, 112) X_(C_SIXGATE_02, 113)                                   \
    X_(C_SIXGATE_03, 114) X_(C_SIXGATE_04, 115) X_(C_SIXGATE_05, 116)                                  \
    X_(C_SIXGATE_06, 117) X_(C_UNDERGROUND_01, 118) X_(C_UNDERGROUND_02, 119)                          \
    X_(C_UNDERGROUND_03, 120) X_(C_UNDERGROUND_04, 121) X_(C_BASEPOINT_01, 122)                        \
    X_(C_BASEPOINT_02, 123) X_(C_BASEPOINT_03, 124) X_(C_BASEPOINT_04, 125)                            \
    X_(C_BASEPOINT_05, 126) X_(C_BASEPOINT_06, 127) X_(C_BASEPOINT_07, 128)                            \
    X_(C_BASEPOINT_08, 129) X_(C_BASEPOINT_09, 130) X_(C_LASTBATTLE, 131)                              \
    X_(C_CLEARFLG, 132) X_(C_QUEST_UNKNOWN01_KEY, 200) X_(C_QUEST_UNKNOWN02_KEY, 201)                  \
    X_(C_QUEST_UNKNOWN03_KEY, 202) X_(C_QUEST_UNKNOWN04_KEY, 203) X_(C_QUEST_UNKNOWN05_KEY, 204)       \
    X_(C_QUEST_UNKNOWN06_KEY, 205) X_(C_QUEST_UNKNOWN07_KEY, 206) X_(C_QUEST_UNKNOWN08_KEY, 207)       \
    X_(C_QUEST_UNKNOWN09_KEY, 208) X_(C_QUEST_UNKNOWN10_KEY, 209) X_(C_QUEST_UNKNOWN01, 300)           \
    X_(C_QUEST_UNKNOWN02, 301) X_(C_QUEST_UNKNOWN03, 302) X_(C_QUEST_UNKNOWN04, 303)                   \
    X_(C_QUEST_UNKNOWN05, 304) X_(C_QUEST_UNKNOWN06, 305) X_(C_QUEST_UNKNOWN07, 306)                   \
    X_(C_QUEST_UNKNOWN08, 307) X_(C_QUEST_UNKNOWN09, 308) X_(C_QUEST_UNKNOWN10, 309)                   \
    X_(C_QUEST_NN_BEARER01_KEY, 310) X_(C_QUEST_NN_BEARER02_KEY, 311) X_(C_QUEST_NN_BEARER03_KEY, 312) \
    X_(C_QUEST_NN_BEARER04_KEY, 313) X_(C_QUEST_NN_BEARER05_KEY, 314) X_(C_QUEST_NN_BEARER06_KEY, 315) \
    X_(C_QUEST_NN_BEARER07_KEY, 316) X_(C_QUEST_NN_BEARER08_KEY, 317) X_(C_QUEST_NN_BEARER09_KEY, 318) \
    X_(C_QUEST_NN_BEARER10_KEY, 319) X_(C_QUEST_NN_BEARER01, 320) X_(C_QUEST_NN_BEARER02, 321)         \
    X_(C_QUEST_NN_BEARER03, 322) X_(C_QUEST_NN_BEARER04, 323) X_(C_QUEST_NN_BEARER05, 324)             \
    X_(C_QUEST_NN_BEARER06, 325) X_(C_QUEST_NN_BEARER07, 326) X_(C_QUEST_NN_BEARER08, 327)             \
    X_(C_QUEST_NN_BEARER09, 328) X_(C_QUEST_NN_BEARER10, 329) X_(C_QUEST_SALV01_KEY, 330)              \
    X_(C_QUEST_SALV02_KEY, 331) X_(C_QUEST_SALV03_KEY, 332) X_(C_QUEST_SALV04_KEY, 333)                \
    X_(C_QUEST_SALV05_KEY, 334) X_(C_QUEST_SALV06_KEY, 335) X_(C_QUEST_SALV07_KEY, 336)                \
    X_(C_QUEST_SALV08_KEY, 337) X_(C_QUEST_SALV09_KEY, 338) X_(C_QUEST_SALV10_KEY, 339)                \
    X_(C_QUEST_SALV01, 340) X_(C_QUEST_SALV02, 341) X_(C_QUEST_SALV03, 342)                            \
    X_(C_QUEST_SALV04, 343) X_(C_QUEST_SALV05, 344) X_(C_QUEST_SALV06, 345)                            \
    X_(C_QUEST_SALV07, 346) X_(C_QUEST_SALV08, 347) X_(C_QUEST_SALV09, 348)                            \
    X_(C_QUEST_SALV10, 349) X_(URBANAREA_SIDEST_GATE01, 350) X_(URBANAREA_GATE01, 351)                 \
    X_(URBANAREA_GATE02, 352) X_(URBANAREA_GATE03, 353) X_(UNDERPATH_GATE01, 354)                      \
    X_(UNDERPATH_GATE02, 355) X_(UNDERPATH_GATE03, 356) X_(UNDERPATH_GATE04, 357)                      \
    X_(RIVER_GATE01, 358) X_(RIVER_GATE02, 359) X_(STATION_GATE01, 360)                                \
    X_(STATION_GATE02, 361) X_(STATION_GATE03, 362) X_(BRIDGE_GATE01, 363)                             \
    X_(BRIDGE_GATE02, 364) X_(HIGHWAYIB_GATE, 365) X_(HIGHWAYOB_GATE, 366)                             \
    X_(BACKSTREET_GATE01, 367) X_(PARKING_GATE01, 368) X_(TUNNEL_GATE01, 369)                          \
    X_(BUILDING_GATE01, 370) X_(PORT_GATE01, 371) X_(SHIP_GATE01, 372)                                 \
    X_(DOC_GATE01, 373) X_(UNDERGROUNG_GATE01, 374) X_(RUINEDBUILDING_GATE01, 375)                     \
    X_(C_PARKING_00, 376) X_(C_GENZO02, 377) X_(C_END_00, 378)                                         \
    X_(C_MOBILE_01, 500) X_(C_MOBILE_02, 501) X_(C_MOBILE_03, 502)                                     \
    X_(C_MOBILE_04, 503) X_(C_MOBILE_05, 504) X_(C0_PORTHOUSE, 900)                                    \
    X_(C0_OVERPASS, 901) X_(C0_TRAIN, 902) X_(C0_PARK, 903)                                            \
    X_(C0_SEWER, 904) X_(C0_GASSTAND, 905) X_(C0_BRIDGE02, 906)                                        \
    X_(C0_GASSTATION, 907) X_(C_GENZO03, 1000) X_(C_TRANING_01, 1001)                                  \
    X_(C_TRANING_02, 1002) X_(C_IZNUA02, 1003) X_(C_HIDUME02, 1004)                                    \
    X_(C_TRAINBATTLE, 1005) X_(C0_CEMETERY, 1006) X_(C_DISCOVER_CEMETERY, 1007)                        \
    X_(C_DISCOVER_PORTHOUSE, 1008) X_(C_EXPRESSMISSION01_KEY, 1009) X_(C_EXPRESSMISSION01, 1010)       \
    X_(C_EXPRESSMISSION02_KEY, 1011) X_(C_EXPRESSMISSION02, 1012) X_(C_GENZO04, 1013)                  \
    X_(C_DISCOVER_OVERPASS, 1014) X_(C_YOMINOTE, 1015) X_(C_CEMETERY_GATE, 1016)                       \
    X_(C_YOMINOTE_KEY, 1017) X_(C_ULTIMATE, 1018) X_(C_WGATE01, 1019)                                  \
    X_(C_WGATE02, 1020) X_(C_WGATE03, 1021) X_(C_WGATE04, 1022)                                        \
    X_(C_WGATE05, 1023) X_(C_WGATE06, 1024) X_(C_SOMA02, 1025)                                         \
    X_(C_SOMA03, 1026) X_(C_QUEST_NN_BEARER09_02, 1027) X_(C_GENZO05, 1028)                            \
    X_(GSYSTE01, 1029) X_(GSYSTE02, 1030) X_(GSYSTE03, 1031)                                           \
    X_(ENSOULS, 1032)
// clang-format on
enum class ECUTID : int { SV_ECUTID_VALUES(SV_ENUM_VALUE) };

}  // namespace CUT

// Ties the list to the generic enum code, so the specialisation sits outside namespace CUT. The
// numbers follow no scheme that code could compute with. A _KEY entry lies 100 below its partner
// for C_QUEST_UNKNOWN01 (200 and 300), 10 below for C_QUEST_SALV01 (330 and 340) and 1 below for
// C_EXPRESSMISSION01 (1009 and 1010), but C_YOMINOTE_KEY (1017) lies 2 above C_YOMINOTE (1015).
// Numbered series are not in order either: C_BRIDGE_00 is 100 while C_BRIDGE_01 is 52, and
// C_PARKING_00 is 376 while C_PARKING_05 is 109. Compare ids by name, not by range or offset.
template <>
struct EnumTraits<CUT::ECUTID> {
    // The span covers 268 entries in list order, which here is also ascending order of value: 0 to
    // 132, 200 to 209, 300 to 378, 500 to 504, 900 to 907 and 1000 to 1032. Because of the gaps,
    // an index into it is not an id. The two agree up to C_CLEARFLG (132), but
    // C_QUEST_UNKNOWN01_KEY is 200 at index 133, C_MOBILE_01 is 500 at index 222 and ENSOULS is
    // 1032 at index 267. Look an entry up by its value, and do not size an array by the entry
    // count and index it with an id.
    static std::span<const EnumEntry<CUT::ECUTID>> Entries() {
        using E = CUT::ECUTID;
        // The enumerators come from the same list, so a name entered twice fails to compile, but a
        // number entered twice does not: C++ lets two enumerators share a value, and the two ids
        // would then compare equal and be one and the same in a save. A new entry needs an unused
        // number; 133 and 379, for example, are free at the end of their blocks. In the list
        // itself each line but the last must end in a backslash, and a // comment within it would
        // swallow the entries after it, since lines are joined before comments are removed.
        static constexpr EnumEntry<E> kEntries[] = {SV_ECUTID_VALUES(SV_ENUM_ENTRY)};
        // The array is static, so the span stays valid after the return and callers may keep it; a
        // plain local array would leave it dangling. A number may also have no entry at all.
        // ECUTID has int as its fixed underlying type, so a cast from 133 is well defined and
        // gives an id that equals no enumerator, and a search of this table must allow for finding
        // nothing.
        return kEntries;
    }
};
