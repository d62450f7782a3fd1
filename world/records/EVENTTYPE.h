#pragma once
// Town event types.
#include "engine/io/EnumTraits.h"

namespace EV {

enum class EVENTTYPE : int {
    MAIN = 0, SUB = 1, ITEM_N = 2, ITEM_R = 3, ITEM_SR = 4,
    ITEM_UR = 5, ENEMY_N = 6, ENEMY_R = 7, ENEMY_SR = 8, ENEMY_UR = 9,
    BOSS_S = 10, BOSS_L = 11, BOSS_LL = 12, Move_R = 13, Move_L = 14,
    Move_U = 15, Move_D = 16, Move_CAR = 17, Move_TRAIN = 18, Move_SHIP = 19,
    Move_AIR = 20, HEAL = 21, HEAT = 22, QUES_N = 23, QUES_R = 24,
    QUES_SR = 25, SHOP_A = 26, SHOP_B = 27, SHOP_C = 28, SHOP_D = 29,
    SHOP_E = 30, SHOP_F = 31, SHOP_G = 32, CUTSECEN = 33, FORCECUTSECEN = 34,
};

}  // namespace EV

template <>
struct EnumTraits<EV::EVENTTYPE> {
    static std::span<const EnumEntry<EV::EVENTTYPE>> Entries() {
        using E = EV::EVENTTYPE;
        static constexpr EnumEntry<E> kEntries[] = {
            {E::MAIN, "MAIN"}, {E::SUB, "SUB"}, {E::ITEM_N, "ITEM_N"},
            {E::ITEM_R, "ITEM_R"}, {E::ITEM_SR, "ITEM_SR"}, {E::ITEM_UR, "ITEM_UR"},
            {E::ENEMY_N, "ENEMY_N"}, {E::ENEMY_R, "ENEMY_R"}, {E::ENEMY_SR, "ENEMY_SR"},
            {E::ENEMY_UR, "ENEMY_UR"}, {E::BOSS_S, "BOSS_S"}, {E::BOSS_L, "BOSS_L"},
            {E::BOSS_LL, "BOSS_LL"}, {E::Move_R, "Move_R"}, {E::Move_L, "Move_L"},
            {E::Move_U, "Move_U"}, {E::Move_D, "Move_D"}, {E::Move_CAR, "Move_CAR"},
            {E::Move_TRAIN, "Move_TRAIN"}, {E::Move_SHIP, "Move_SHIP"}, {E::Move_AIR, "Move_AIR"},
            {E::HEAL, "HEAL"}, {E::HEAT, "HEAT"}, {E::QUES_N, "QUES_N"},
            {E::QUES_R, "QUES_R"}, {E::QUES_SR, "QUES_SR"}, {E::SHOP_A, "SHOP_A"},
            {E::SHOP_B, "SHOP_B"}, {E::SHOP_C, "SHOP_C"}, {E::SHOP_D, "SHOP_D"},
            {E::SHOP_E, "SHOP_E"}, {E::SHOP_F, "SHOP_F"}, {E::SHOP_G, "SHOP_G"},
            {E::CUTSECEN, "CUTSECEN"}, {E::FORCECUTSECEN, "FORCECUTSECEN"},
        };
        return kEntries;
    }
};
