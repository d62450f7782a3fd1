#pragma once
// What a card's action does.
// Owned by SPManager (aliased there); kept apart so records can include it alone.
#include <cstdint>
#include <span>

#include "engine/io/EnumTraits.h"

// clang-format off
#define SV_KIND_VALUES(X_) \
    X_(DMG, 0)             \
    X_(HEAL, 1)            \
    X_(ANTI, 2)            \
    X_(BUF, 3)             \
    X_(DEBUFF, 4)          \
    X_(BUFUPDOWN, 5)       \
    X_(DEBUPFDOWN, 6)      \
    X_(DMG_DEBUFF, 7)      \
    X_(HEAL_SP, 8)
// clang-format on
enum class KIND : std::int32_t { SV_KIND_VALUES(SV_ENUM_VALUE) };

template <>
struct EnumTraits<KIND> {
    static std::span<const EnumEntry<KIND>> Entries() {
        using E = KIND;
        static constexpr EnumEntry<KIND> entries[] = {SV_KIND_VALUES(SV_ENUM_ENTRY)};
        return entries;
    }
};
