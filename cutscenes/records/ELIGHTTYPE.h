#pragma once
// Kind of the light a cut step attaches to its object; the renderer maps it to its own lights.
#include "engine/io/EnumTraits.h"

namespace CUT {

enum class ELIGHTTYPE : int {
    SPOT = 0, DIRECTIONAL = 1, POINT = 2,
};

}  // namespace CUT

template <>
struct EnumTraits<CUT::ELIGHTTYPE> {
    static std::span<const EnumEntry<CUT::ELIGHTTYPE>> Entries() {
        using E = CUT::ELIGHTTYPE;
        static constexpr EnumEntry<E> kEntries[] = {
            {E::SPOT, "SPOT"}, {E::DIRECTIONAL, "DIRECTIONAL"}, {E::POINT, "POINT"},
        };
        return kEntries;
    }
};
