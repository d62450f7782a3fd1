#pragma once
// Sort key of the equipment and item lists (CSO::ESORTKEY); the save record keeps the wide view's choice.
#include <cstdint>
#include <span>

#include "engine/io/EnumTraits.h"

namespace CSO {
enum class ESORTKEY : std::int32_t { GRADE = 0, GET = 1 };
}  // namespace CSO

template <>
struct EnumTraits<CSO::ESORTKEY> {
    static std::span<const EnumEntry<CSO::ESORTKEY>> Entries() {
        using E = CSO::ESORTKEY;
        static constexpr EnumEntry<E> k[] = {{E::GRADE, "GRADE"}, {E::GET, "GET"}};
        return k;
    }
};
