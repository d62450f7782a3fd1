#pragma once
// Kind of the light a cut step attaches to its object; the renderer maps it to its own lights.
#include "engine/io/EnumTraits.h"

namespace CUT {

// clang-format off
#define SV_ELIGHTTYPE_VALUES(X_)                \
    X_(SPOT, 0) X_(DIRECTIONAL, 1) X_(POINT, 2)
// clang-format on
enum class ELIGHTTYPE : int { SV_ELIGHTTYPE_VALUES(SV_ENUM_VALUE) };

}  // namespace CUT

template <>
struct EnumTraits<CUT::ELIGHTTYPE> {
    static std::span<const EnumEntry<CUT::ELIGHTTYPE>> Entries() {
        using E = CUT::ELIGHTTYPE;
        static constexpr EnumEntry<E> kEntries[] = {SV_ELIGHTTYPE_VALUES(SV_ENUM_ENTRY)};
        return kEntries;
    }
};
