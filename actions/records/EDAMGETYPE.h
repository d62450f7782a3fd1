#pragma once
// How a hit target reacts. Owned by ActionManager (aliased there); kept apart so the card table can
// include it without the battle actor.
#include <cstdint>
#include <span>

#include "engine/io/EnumTraits.h"

// clang-format off
#define SV_EDAMGETYPE_VALUES(X_) \
    X_(NOMAL, 0)                 \
    X_(MIDDLE, 1)                \
    X_(DOWN, 2)                  \
    X_(DEBUFF, 3)                \
    X_(GURD, 4)                  \
    X_(SHAGAMI, 5)               \
    X_(KIRIMOMI, 6)              \
    X_(FUTTOBI, 7)               \
    X_(LOW, 8)                   \
    X_(LOW_UP, 9)                \
    X_(SHOOTING, 10)             \
    X_(MINI, 11)                 \
    X_(NONE, 12)
// clang-format on
enum class EDAMGETYPE : std::int32_t { SV_EDAMGETYPE_VALUES(SV_ENUM_VALUE) };

template <>
struct EnumTraits<EDAMGETYPE> {
    static std::span<const EnumEntry<EDAMGETYPE>> Entries() {
        using E = EDAMGETYPE;
        static constexpr EnumEntry<EDAMGETYPE> entries[] = {SV_EDAMGETYPE_VALUES(SV_ENUM_ENTRY)};
        return entries;
    }
};
