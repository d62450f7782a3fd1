#pragma once
// Dialog kinds. They double as tutorial-page ids in the save record, so the values never change;
// 36 to 99 are not used.
#include <cstdint>
#include <span>

#include "engine/io/EnumTraits.h"

// clang-format off
#define SV_ECONFIRM_VALUES(X_)                                                                          \
    X_(TILTE, 0) X_(SAVE, 1) X_(LOAD, 2) X_(DELETE, 3) X_(DELETE2, 4) X_(NEW, 5) X_(SOULOVER, 6)        \
    X_(SOULOVER_SAVE, 7)                                                                                \
    X_(SOULOVER_FIN, 8) X_(SOULSAVE, 9) X_(GACHA, 10) X_(ROOM_EXIT, 11) X_(EVENT, 12) X_(SKILLBOOK, 13) \
    X_(SKILLBOOK_NOPOINT, 14) X_(OPTION, 15) X_(ENHANCE, 16) X_(ENHANCE_DETAIL, 17)                     \
    X_(ENHANCE_CLEAR, 18)                                                                               \
    X_(SYNCBONUS, 19) X_(SYNCBONUS_DISCRIPTION, 20) X_(ALERT_CLOSE, 21) X_(ALERT_OKCANCEL, 22)          \
    X_(NORMAL_OKCANCEL, 23)                                                                             \
    X_(SAVEMONO, 24) X_(MISSIONREWARD_VIEW, 25) X_(MISSIONREWARD_GET, 26) X_(CHECK, 27)                 \
    X_(CHECK_ITEM, 28) X_(GATE, 29)                                                                     \
    X_(BOSS, 30) X_(BREAKTIME, 31) X_(SAVEDE, 32) X_(FORCE_EXIT, 33) X_(CHECK_CUT, 34)                  \
    X_(ROOM_EVENT, 35) X_(Q_NO, 100)                                                                    \
    X_(Q_QUICKHEAL, 101) X_(SHOP_BUY_COUNT, 102) X_(SHOP_SEL_COUNT, 103) X_(SHOP_SEL_ONLY, 104)         \
    X_(SHOP_BUY_ONLY, 105)                                                                              \
    X_(TR_SB_1, 106) X_(TR_SB_2, 107) X_(TR_SB_3, 108) X_(TR_SB_4, 109) X_(TR_SB_5, 110)                \
    X_(TR_SB_6, 111) X_(TR_SB_7, 112)                                                                   \
    X_(TR_SB_8, 113) X_(TR_SB_9, 114) X_(TR_SB_10, 115) X_(TR_ARTS, 116) X_(TR_ARTS_1, 117)             \
    X_(TR_ARTS_2, 118)                                                                                  \
    X_(TR_ARTS_3, 119) X_(TR_ARTS_4, 120) X_(TR_ARTS_5, 121) X_(TR_ARTS_6, 122) X_(TR_ARTS_7, 123)      \
    X_(TR_ARTS_8, 124)                                                                                  \
    X_(TR_ARTS_9, 125) X_(TR_ARTS_10, 126) X_(TR_ABI, 127) X_(TR_ABI_1, 128) X_(TR_ABI_2, 129)          \
    X_(TR_ABI_3, 130)                                                                                   \
    X_(TR_ABI_4, 131) X_(TR_ABI_5, 132) X_(TR_ABI_6, 133) X_(TR_ABI_7, 134) X_(TR_ABI_8, 135)           \
    X_(TR_STATUS_1, 136)                                                                                \
    X_(TR_STATUS_2, 137) X_(TR_STATUS_3, 138) X_(TR_STATUS_4, 139) X_(TR_BATTLEITEM_1, 140)             \
    X_(TR_BATTLEITEM_2, 141)                                                                            \
    X_(TR_BATTLEITEM_3, 142) X_(TR_BATTLEITEM_4, 143) X_(TR_SF, 144) X_(TR_SF_1, 145) X_(TR_SF_2, 146)  \
    X_(TR_SF_3, 147)                                                                                    \
    X_(TR_GEAR, 148) X_(TR_GEAR_1, 149) X_(TR_GEAR_2, 150) X_(TR_GEAR_3, 151) X_(TR_SOULDRIVER, 152)    \
    X_(TR_SOULDRIVER_1, 153) X_(TR_SOULDRIVER_2, 154) X_(TR_SOULDRIVER_3, 155) X_(TR_USEITEM, 156)      \
    X_(TR_ENHANCE, 157)                                                                                 \
    X_(TR_ENHANCE_1, 158) X_(TR_ENHANCE_2, 159) X_(TR_ENHANCE_3, 160) X_(TR_DUNGEON, 161)               \
    X_(TR_DUNGEON_1, 162)                                                                               \
    X_(TR_DUNGEON_2, 163) X_(TR_DUNGEON_3, 164) X_(TR_DUNGEON_4, 165) X_(TR_MOBILE, 166)                \
    X_(TR_MOBILE_1, 167)                                                                                \
    X_(TR_MOBILE_2, 168) X_(TR_MOBILE_3, 169) X_(TR_MOBILE_4, 170) X_(TR_MAIN, 171) X_(TR_MAIN_1, 172)  \
    X_(TR_MAIN_2, 173)                                                                                  \
    X_(TR_MAIN_3, 174) X_(TR_MAIN_4, 175) X_(GAMEMODE, 176) X_(TR_CB, 177) X_(NOAUTOSAVE, 178)          \
    X_(CONTINUE, 179)                                                                                   \
    X_(CHECK_CUT_RESUME, 180) X_(ROOM_EXIT_DISCOVER, 181) X_(DUST, 182) X_(CHECK_SWITCH, 183)           \
    X_(ARTS_DISCRIPTION, 184)                                                                           \
    X_(TIME_UP_FORCE_EXIT, 185) X_(MISION, 186) X_(SAVE_ENDING, 187) X_(Q_SUBMISSION, 188)              \
    X_(ARTS_TO_AWAKE, 189)                                                                              \
    X_(AWAKE_TO_ARTS, 190) X_(GAMEOVER, 191) X_(TR_SB_2_1, 192) X_(TR_OPTION, 193) X_(MAP, 194)         \
    X_(LIBRARY, 195)                                                                                    \
    X_(TR_BOSS, 196) X_(LANGUAGE, 197) X_(DICTIONARY, 198) X_(RESERVE, 199)
// clang-format on
enum class ECONFIRM : std::int32_t { SV_ECONFIRM_VALUES(SV_ENUM_VALUE) };

template <>
struct EnumTraits<ECONFIRM> {
    static std::span<const EnumEntry<ECONFIRM>> Entries();
};
