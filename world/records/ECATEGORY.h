#pragma once
// Item list categories (CSO::ECATEGORY); a town shop event carries one.
#include "engine/io/EnumTraits.h"

namespace CSO {

// clang-format off
#define SV_ECATEGORY_VALUES(X_)                                            \
    X_(WEAPON, 0) X_(ARMOR, 1) X_(ACCESSORY, 2) X_(USE, 3) X_(MATERIAL, 4)
// clang-format on
enum class ECATEGORY : int { SV_ECATEGORY_VALUES(SV_ENUM_VALUE) };

}  // namespace CSO

template <>
struct EnumTraits<CSO::ECATEGORY> {
    static std::span<const EnumEntry<CSO::ECATEGORY>> Entries() {
        using E = CSO::ECATEGORY;
        static constexpr EnumEntry<E> kEntries[] = {SV_ECATEGORY_VALUES(SV_ENUM_ENTRY)};
        return kEntries;
    }
};
