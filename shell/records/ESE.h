#pragma once
// The shell's interface sound effects, played through GameManager::PlaySE.
#include "engine/io/EnumTraits.h"

enum class ESE : int {
    SELECT = 0, OK = 1, CANCEL = 2, SUCCESS = 3, SAVE = 4, LORD = 5, ALERT = 6, REWARD = 7,
    COUNTUP = 8, SKILLLVUP = 9, TALK_LOW = 10, TALK_HIGH = 11, DATA = 12, VENDING = 13,
    PURCHASE = 14, ESCAPE = 15, NEWBONUS = 16, DUST = 17, SWITCH_A = 18, SWITCH_D = 19,
    GET = 20, INFO = 21, SUBM_START = 22, SUBM_END = 23, SGATE = 24,
};

template <>
struct EnumTraits<ESE> {
    static std::span<const EnumEntry<ESE>> Entries() {
        using E = ESE;
        static constexpr EnumEntry<E> kEntries[] = {
            {E::SELECT, "SELECT"}, {E::OK, "OK"}, {E::CANCEL, "CANCEL"}, {E::SUCCESS, "SUCCESS"},
            {E::SAVE, "SAVE"}, {E::LORD, "LORD"}, {E::ALERT, "ALERT"}, {E::REWARD, "REWARD"},
            {E::COUNTUP, "COUNTUP"}, {E::SKILLLVUP, "SKILLLVUP"}, {E::TALK_LOW, "TALK_LOW"},
            {E::TALK_HIGH, "TALK_HIGH"}, {E::DATA, "DATA"}, {E::VENDING, "VENDING"},
            {E::PURCHASE, "PURCHASE"}, {E::ESCAPE, "ESCAPE"}, {E::NEWBONUS, "NEWBONUS"},
            {E::DUST, "DUST"}, {E::SWITCH_A, "SWITCH_A"}, {E::SWITCH_D, "SWITCH_D"}, {E::GET, "GET"},
            {E::INFO, "INFO"}, {E::SUBM_START, "SUBM_START"}, {E::SUBM_END, "SUBM_END"},
            {E::SGATE, "SGATE"},
        };
        return kEntries;
    }
};
