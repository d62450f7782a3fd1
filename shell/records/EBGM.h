#pragma once
// Sub tracks played over the paused main music through GameManager::PlaySubBgm.
#include "engine/io/EnumTraits.h"

enum class EBGM : int {
    BATTLE_NORMAL = 0, BATTLE_LASTWAVE = 1, BATTLE_BOSS = 2, BATTLE_LAST = 3, EVENT = 4,
    EVENT_A = 5, EVENT_B = 6, EVENT_C = 7, EVENT_D = 8, YAKUMO = 9, ENDING = 10, WIN = 11,
    LOSE = 12, BATTLE_GATE = 13, BATTLE_SGATE = 14,
};

template <>
struct EnumTraits<EBGM> {
    static std::span<const EnumEntry<EBGM>> Entries() {
        using E = EBGM;
        static constexpr EnumEntry<E> kEntries[] = {
            {E::BATTLE_NORMAL, "BATTLE_NORMAL"}, {E::BATTLE_LASTWAVE, "BATTLE_LASTWAVE"},
            {E::BATTLE_BOSS, "BATTLE_BOSS"}, {E::BATTLE_LAST, "BATTLE_LAST"}, {E::EVENT, "EVENT"},
            {E::EVENT_A, "EVENT_A"}, {E::EVENT_B, "EVENT_B"}, {E::EVENT_C, "EVENT_C"},
            {E::EVENT_D, "EVENT_D"}, {E::YAKUMO, "YAKUMO"}, {E::ENDING, "ENDING"}, {E::WIN, "WIN"},
            {E::LOSE, "LOSE"}, {E::BATTLE_GATE, "BATTLE_GATE"}, {E::BATTLE_SGATE, "BATTLE_SGATE"},
        };
        return kEntries;
    }
};
