#pragma once
// Kind of a live cut-scene object.
#include "engine/io/EnumTraits.h"

namespace CUT {

// clang-format off
#define SV_EOBJTYPE_VALUES(X_)                            \
    X_(SPRITE, 0) X_(PARTICLE, 1) X_(PARTICLE_ONESHOT, 2)
// clang-format on
enum class EOBJTYPE : int { SV_EOBJTYPE_VALUES(SV_ENUM_VALUE) };

}  // namespace CUT

template <>
struct EnumTraits<CUT::EOBJTYPE> {
    static std::span<const EnumEntry<CUT::EOBJTYPE>> Entries() {
        using E = CUT::EOBJTYPE;
        static constexpr EnumEntry<E> kEntries[] = {SV_EOBJTYPE_VALUES(SV_ENUM_ENTRY)};
        return kEntries;
    }
};
