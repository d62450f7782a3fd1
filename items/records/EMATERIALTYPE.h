/*
 * Lists the materials in a single macro that produces the enum and the matching EnumTraits table,
 * so a material can't appear in one and be absent from the other. Values are spelled out from 0 to
 * 32, which keeps them fixed if rows are reordered.
 */
#pragma once
// What a piece of gear is made of; shown with weapons.
#include <cstdint>
#include <span>

#include "engine/io/EnumTraits.h"

namespace ITEM {
// clang-format off
#define SV_EMATERIALTYPE_VALUES(X_) \
    X_(NO, 0)                       \
    X_(WOOD, 1)                     \
    X_(REIOBKU, 2)                  \
    X_(SINBOKU, 3)                  \
    X_(IRON, 4)                     \
    X_(STEEL, 5)                    \
    X_(TITAN, 6)                    \
    X_(METEOLIGHT, 7)               \
    X_(HALGIUM, 8)                  \
    X_(ORLIHALCON, 9)               \
    X_(SOULDITE, 10)                \
    X_(RUBY, 11)                    \
    X_(TOURMARINE, 12)              \
    X_(SAPPIRE, 13)                 \
    X_(EMERALD, 14)                 \
    X_(ONYX, 15)                    \
    X_(DIAMOND, 16)                 \
    X_(ABYS, 17)                    \
    X_(CRYSTAL, 18)                 \
    X_(GLASS, 19)                   \
    X_(CLOTH, 20)                   \
    X_(NYLON, 21)                   \
    X_(PLASTIC, 22)                 \
    X_(SEIMITSU, 23)                \
    X_(DENSHI, 24)                  \
    X_(RAZER, 25)                   \
    X_(CARBON, 26)                  \
    X_(SNOW_G, 27)                  \
    X_(HEAT_G, 28)                  \
    X_(RUBBER, 29)                  \
    X_(SILVER, 30)                  \
    X_(GOLD, 31)                    \
    X_(PLATINUM, 32)
// clang-format on
enum class EMATERIALTYPE : std::int32_t { SV_EMATERIALTYPE_VALUES(SV_ENUM_VALUE) };
}  // namespace ITEM

// Needs the complete list macro and the enum above it, and sits at global scope with the template
// it specialises.
template <>
struct EnumTraits<ITEM::EMATERIALTYPE> {
    static std::span<const EnumEntry<ITEM::EMATERIALTYPE>> Entries() {
        using E = ITEM::EMATERIALTYPE;
        // Built at compile time and shared by all calls, so the span stays valid for the whole
        // run.
        static constexpr EnumEntry<ITEM::EMATERIALTYPE> entries[] = {SV_EMATERIALTYPE_VALUES(SV_ENUM_ENTRY)};
        return entries;
    }
};
