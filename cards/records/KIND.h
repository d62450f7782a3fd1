#pragma once
// What a card's action does.
// Owned by SPManager (aliased there); kept apart so records can include it alone.
#include <cstdint>
#include <span>

#include "engine/io/EnumTraits.h"

enum class KIND : std::int32_t {
    DMG = 0,
    HEAL = 1,
    ANTI = 2,
    BUF = 3,
    DEBUFF = 4,
    BUFUPDOWN = 5,
    DEBUPFDOWN = 6,
    DMG_DEBUFF = 7,
    HEAL_SP = 8,
};

template <>
struct EnumTraits<KIND> {
    static std::span<const EnumEntry<KIND>> Entries() {
        static constexpr EnumEntry<KIND> entries[] = {
            {KIND::DMG, "DMG"},
            {KIND::HEAL, "HEAL"},
            {KIND::ANTI, "ANTI"},
            {KIND::BUF, "BUF"},
            {KIND::DEBUFF, "DEBUFF"},
            {KIND::BUFUPDOWN, "BUFUPDOWN"},
            {KIND::DEBUPFDOWN, "DEBUPFDOWN"},
            {KIND::DMG_DEBUFF, "DMG_DEBUFF"},
            {KIND::HEAL_SP, "HEAL_SP"},
        };
        return entries;
    }
};
