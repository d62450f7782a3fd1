#pragma once
// Sort key of the equipment and item lists (CSO::ESORTKEY); the save record keeps the wide view's choice.
#include <cstdint>
#include <span>

#include "engine/io/EnumTraits.h"

namespace CSO {
// clang-format off
#define SV_ESORTKEY_VALUES(X_) \
    X_(GRADE, 0) X_(GET, 1)
// clang-format on
enum class ESORTKEY : std::int32_t { SV_ESORTKEY_VALUES(SV_ENUM_VALUE) };
}  // namespace CSO

template <>
struct EnumTraits<CSO::ESORTKEY> {
    static std::span<const EnumEntry<CSO::ESORTKEY>> Entries() {
        using E = CSO::ESORTKEY;
        static constexpr EnumEntry<E> k[] = {SV_ESORTKEY_VALUES(SV_ENUM_ENTRY)};
        return k;
    }
};
