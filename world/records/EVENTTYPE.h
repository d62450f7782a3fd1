/*
 * Lists the kinds of town event once, in a macro that expands into both the enumerators and the
 * entry table of EnumTraits, so the two cannot drift apart. The numeric order matters:
 * TownObject.cpp recognises enemies, treasures, bosses and moves by range, for example ITEM_N (2)
 * to ITEM_UR (5).
 */
#pragma once
// Town event types.
#include "engine/io/EnumTraits.h"

namespace EV {

// clang-format off
#define SV_EVENTTYPE_VALUES(X_)                                                         \
    X_(MAIN, 0) X_(SUB, 1) X_(ITEM_N, 2) X_(ITEM_R, 3) X_(ITEM_SR, 4)                   \
    X_(ITEM_UR, 5) X_(ENEMY_N, 6) X_(ENEMY_R, 7) X_(ENEMY_SR, 8) X_(ENEMY_UR, 9)        \
    X_(BOSS_S, 10) X_(BOSS_L, 11) X_(BOSS_LL, 12) X_(Move_R, 13) X_(Move_L, 14)         \
    X_(Move_U, 15) X_(Move_D, 16) X_(Move_CAR, 17) X_(Move_TRAIN, 18) X_(Move_SHIP, 19) \
    X_(Move_AIR, 20) X_(HEAL, 21) X_(HEAT, 22) X_(QUES_N, 23) X_(QUES_R, 24)            \
    X_(QUES_SR, 25) X_(SHOP_A, 26) X_(SHOP_B, 27) X_(SHOP_C, 28) X_(SHOP_D, 29)         \
    X_(SHOP_E, 30) X_(SHOP_F, 31) X_(SHOP_G, 32) X_(CUTSECEN, 33) X_(FORCECUTSECEN, 34)
// clang-format on
enum class EVENTTYPE : int { SV_EVENTTYPE_VALUES(SV_ENUM_VALUE) };

}  // namespace EV

template <>
struct EnumTraits<EV::EVENTTYPE> {
    static std::span<const EnumEntry<EV::EVENTTYPE>> Entries() {
        using E = EV::EVENTTYPE;
        // Static storage keeps the returned span valid after the call.
        static constexpr EnumEntry<E> kEntries[] = {SV_EVENTTYPE_VALUES(SV_ENUM_ENTRY)};
        return kEntries;
    }
};
