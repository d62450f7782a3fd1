#pragma once
// What a piece of gear is made of; shown with weapons.
#include <cstdint>
#include <span>

#include "engine/io/EnumTraits.h"

namespace ITEM {
enum class EMATERIALTYPE : std::int32_t {
    NO = 0,
    WOOD = 1,
    REIOBKU = 2,
    SINBOKU = 3,
    IRON = 4,
    STEEL = 5,
    TITAN = 6,
    METEOLIGHT = 7,
    HALGIUM = 8,
    ORLIHALCON = 9,
    SOULDITE = 10,
    RUBY = 11,
    TOURMARINE = 12,
    SAPPIRE = 13,
    EMERALD = 14,
    ONYX = 15,
    DIAMOND = 16,
    ABYS = 17,
    CRYSTAL = 18,
    GLASS = 19,
    CLOTH = 20,
    NYLON = 21,
    PLASTIC = 22,
    SEIMITSU = 23,
    DENSHI = 24,
    RAZER = 25,
    CARBON = 26,
    SNOW_G = 27,
    HEAT_G = 28,
    RUBBER = 29,
    SILVER = 30,
    GOLD = 31,
    PLATINUM = 32,
};
}  // namespace ITEM

template <>
struct EnumTraits<ITEM::EMATERIALTYPE> {
    static std::span<const EnumEntry<ITEM::EMATERIALTYPE>> Entries() {
        static constexpr EnumEntry<ITEM::EMATERIALTYPE> entries[] = {
            {ITEM::EMATERIALTYPE::NO, "NO"},
            {ITEM::EMATERIALTYPE::WOOD, "WOOD"},
            {ITEM::EMATERIALTYPE::REIOBKU, "REIOBKU"},
            {ITEM::EMATERIALTYPE::SINBOKU, "SINBOKU"},
            {ITEM::EMATERIALTYPE::IRON, "IRON"},
            {ITEM::EMATERIALTYPE::STEEL, "STEEL"},
            {ITEM::EMATERIALTYPE::TITAN, "TITAN"},
            {ITEM::EMATERIALTYPE::METEOLIGHT, "METEOLIGHT"},
            {ITEM::EMATERIALTYPE::HALGIUM, "HALGIUM"},
            {ITEM::EMATERIALTYPE::ORLIHALCON, "ORLIHALCON"},
            {ITEM::EMATERIALTYPE::SOULDITE, "SOULDITE"},
            {ITEM::EMATERIALTYPE::RUBY, "RUBY"},
            {ITEM::EMATERIALTYPE::TOURMARINE, "TOURMARINE"},
            {ITEM::EMATERIALTYPE::SAPPIRE, "SAPPIRE"},
            {ITEM::EMATERIALTYPE::EMERALD, "EMERALD"},
            {ITEM::EMATERIALTYPE::ONYX, "ONYX"},
            {ITEM::EMATERIALTYPE::DIAMOND, "DIAMOND"},
            {ITEM::EMATERIALTYPE::ABYS, "ABYS"},
            {ITEM::EMATERIALTYPE::CRYSTAL, "CRYSTAL"},
            {ITEM::EMATERIALTYPE::GLASS, "GLASS"},
            {ITEM::EMATERIALTYPE::CLOTH, "CLOTH"},
            {ITEM::EMATERIALTYPE::NYLON, "NYLON"},
            {ITEM::EMATERIALTYPE::PLASTIC, "PLASTIC"},
            {ITEM::EMATERIALTYPE::SEIMITSU, "SEIMITSU"},
            {ITEM::EMATERIALTYPE::DENSHI, "DENSHI"},
            {ITEM::EMATERIALTYPE::RAZER, "RAZER"},
            {ITEM::EMATERIALTYPE::CARBON, "CARBON"},
            {ITEM::EMATERIALTYPE::SNOW_G, "SNOW_G"},
            {ITEM::EMATERIALTYPE::HEAT_G, "HEAT_G"},
            {ITEM::EMATERIALTYPE::RUBBER, "RUBBER"},
            {ITEM::EMATERIALTYPE::SILVER, "SILVER"},
            {ITEM::EMATERIALTYPE::GOLD, "GOLD"},
            {ITEM::EMATERIALTYPE::PLATINUM, "PLATINUM"},
        };
        return entries;
    }
};
