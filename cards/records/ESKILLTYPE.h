/*
 * Builds the skill category enum and its name table from a single list, so a value added there
 * reaches both.
 */
#pragma once
// Skill category of a card kind (skill lists of the storage screens).
#include <cstdint>
#include <span>

#include "engine/io/EnumTraits.h"

// clang-format off
#define SV_ESKILLTYPE_VALUES(X_) \
    X_(NO, 0)                    \
    X_(PUNCH, 1)                 \
    X_(KICK, 2)                  \
    X_(SLASH, 3)                 \
    X_(STRIKE, 4)                \
    X_(THRUST, 5)                \
    X_(SHOT, 6)                  \
    X_(FLAME, 7)                 \
    X_(ICE, 8)                   \
    X_(VOLT, 9)                  \
    X_(WIND, 10)                 \
    X_(ROCK, 11)                 \
    X_(LIGHT, 12)                \
    X_(DARK, 13)                 \
    X_(HEAL, 14)                 \
    X_(POISON, 15)               \
    X_(CHARGE, 16)               \
    X_(GURD, 17)                 \
    X_(TARGET, 18)               \
    X_(ACCEL, 19)                \
    X_(OP1, 20)                  \
    X_(OP2, 21)                  \
    X_(OP3, 22)                  \
    X_(BUFF, 23)
// clang-format on
enum class ESKILLTYPE : std::int32_t { SV_ESKILLTYPE_VALUES(SV_ENUM_VALUE) };

// SoulPanel starts with NO, and the table writer drops fields equal to a new record's, so a card
// of category NO has no SKILLTYPE key in the written file.
template <>
struct EnumTraits<ESKILLTYPE> {
    static std::span<const EnumEntry<ESKILLTYPE>> Entries() {
        using E = ESKILLTYPE;
        // Static storage keeps the returned span valid; each number is spelled out in the list, so
        // moving a line doesn't change its value.
        static constexpr EnumEntry<ESKILLTYPE> entries[] = {SV_ESKILLTYPE_VALUES(SV_ENUM_ENTRY)};
        return entries;
    }
};
