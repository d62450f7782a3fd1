#pragma once
// Item list categories (CSO::ECATEGORY); a town shop event carries one.
#include "engine/io/EnumTraits.h"

namespace CSO {

enum class ECATEGORY : int {
    WEAPON = 0, ARMOR = 1, ACCESSORY = 2, USE = 3, MATERIAL = 4,
};

}  // namespace CSO

template <>
struct EnumTraits<CSO::ECATEGORY> {
    static std::span<const EnumEntry<CSO::ECATEGORY>> Entries() {
        using E = CSO::ECATEGORY;
        static constexpr EnumEntry<E> kEntries[] = {
            {E::WEAPON, "WEAPON"}, {E::ARMOR, "ARMOR"}, {E::ACCESSORY, "ACCESSORY"},
            {E::USE, "USE"}, {E::MATERIAL, "MATERIAL"},
        };
        return kEntries;
    }
};
