#pragma once
// Environment particle effects.
#include "engine/io/EnumTraits.h"

namespace CUT {

enum class EENVIROMENTFX : int {
    NONE = 0, SMOKE = 1, SMOKE_DB = 2, SMOKE_SNOW = 3, SMOKE_FLAME = 4, SMOKE_PARPLE = 5, SMOKE_VOLT = 6,
};

}  // namespace CUT

template <>
struct EnumTraits<CUT::EENVIROMENTFX> {
    static std::span<const EnumEntry<CUT::EENVIROMENTFX>> Entries() {
        using E = CUT::EENVIROMENTFX;
        static constexpr EnumEntry<E> kEntries[] = {
            {E::NONE, "NONE"}, {E::SMOKE, "SMOKE"}, {E::SMOKE_DB, "SMOKE_DB"},
            {E::SMOKE_SNOW, "SMOKE_SNOW"}, {E::SMOKE_FLAME, "SMOKE_FLAME"}, {E::SMOKE_PARPLE, "SMOKE_PARPLE"},
            {E::SMOKE_VOLT, "SMOKE_VOLT"},
        };
        return kEntries;
    }
};
