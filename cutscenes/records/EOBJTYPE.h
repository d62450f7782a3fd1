#pragma once
// Kind of a live cut-scene object.
#include "engine/io/EnumTraits.h"

namespace CUT {

enum class EOBJTYPE : int {
    SPRITE = 0, PARTICLE = 1, PARTICLE_ONESHOT = 2,
};

}  // namespace CUT

template <>
struct EnumTraits<CUT::EOBJTYPE> {
    static std::span<const EnumEntry<CUT::EOBJTYPE>> Entries() {
        using E = CUT::EOBJTYPE;
        static constexpr EnumEntry<E> kEntries[] = {
            {E::SPRITE, "SPRITE"}, {E::PARTICLE, "PARTICLE"}, {E::PARTICLE_ONESHOT, "PARTICLE_ONESHOT"},
        };
        return kEntries;
    }
};
