#pragma once
// Rarity of an item.
#include <cstdint>
#include <span>

#include "engine/io/EnumTraits.h"

namespace ITEM {
enum class EGRADE : std::int32_t {
    D = 0,
    C = 1,
    B = 2,
    A = 3,
    AA = 4,
    AAA = 5,
    S = 6,
    SS = 7,
    SSS = 8,
    X = 9,
    XX = 10,
    XXX = 11,
    OVER = 12,
};
}  // namespace ITEM

template <>
struct EnumTraits<ITEM::EGRADE> {
    static std::span<const EnumEntry<ITEM::EGRADE>> Entries() {
        static constexpr EnumEntry<ITEM::EGRADE> entries[] = {
            {ITEM::EGRADE::D, "D"},
            {ITEM::EGRADE::C, "C"},
            {ITEM::EGRADE::B, "B"},
            {ITEM::EGRADE::A, "A"},
            {ITEM::EGRADE::AA, "AA"},
            {ITEM::EGRADE::AAA, "AAA"},
            {ITEM::EGRADE::S, "S"},
            {ITEM::EGRADE::SS, "SS"},
            {ITEM::EGRADE::SSS, "SSS"},
            {ITEM::EGRADE::X, "X"},
            {ITEM::EGRADE::XX, "XX"},
            {ITEM::EGRADE::XXX, "XXX"},
            {ITEM::EGRADE::OVER, "OVER"},
        };
        return entries;
    }
};
