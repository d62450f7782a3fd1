#pragma once
// Skill category of a card kind (skill lists of the storage screens).
#include <cstdint>
#include <span>

#include "engine/io/EnumTraits.h"

enum class ESKILLTYPE : std::int32_t {
    NO = 0,
    PUNCH = 1,
    KICK = 2,
    SLASH = 3,
    STRIKE = 4,
    THRUST = 5,
    SHOT = 6,
    FLAME = 7,
    ICE = 8,
    VOLT = 9,
    WIND = 10,
    ROCK = 11,
    LIGHT = 12,
    DARK = 13,
    HEAL = 14,
    POISON = 15,
    CHARGE = 16,
    GURD = 17,
    TARGET = 18,
    ACCEL = 19,
    OP1 = 20,
    OP2 = 21,
    OP3 = 22,
    BUFF = 23,
};

template <>
struct EnumTraits<ESKILLTYPE> {
    static std::span<const EnumEntry<ESKILLTYPE>> Entries() {
        static constexpr EnumEntry<ESKILLTYPE> entries[] = {
            {ESKILLTYPE::NO, "NO"},
            {ESKILLTYPE::PUNCH, "PUNCH"},
            {ESKILLTYPE::KICK, "KICK"},
            {ESKILLTYPE::SLASH, "SLASH"},
            {ESKILLTYPE::STRIKE, "STRIKE"},
            {ESKILLTYPE::THRUST, "THRUST"},
            {ESKILLTYPE::SHOT, "SHOT"},
            {ESKILLTYPE::FLAME, "FLAME"},
            {ESKILLTYPE::ICE, "ICE"},
            {ESKILLTYPE::VOLT, "VOLT"},
            {ESKILLTYPE::WIND, "WIND"},
            {ESKILLTYPE::ROCK, "ROCK"},
            {ESKILLTYPE::LIGHT, "LIGHT"},
            {ESKILLTYPE::DARK, "DARK"},
            {ESKILLTYPE::HEAL, "HEAL"},
            {ESKILLTYPE::POISON, "POISON"},
            {ESKILLTYPE::CHARGE, "CHARGE"},
            {ESKILLTYPE::GURD, "GURD"},
            {ESKILLTYPE::TARGET, "TARGET"},
            {ESKILLTYPE::ACCEL, "ACCEL"},
            {ESKILLTYPE::OP1, "OP1"},
            {ESKILLTYPE::OP2, "OP2"},
            {ESKILLTYPE::OP3, "OP3"},
            {ESKILLTYPE::BUFF, "BUFF"},
        };
        return entries;
    }
};
