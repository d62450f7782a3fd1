/*
 * Declares the effect kinds and their name table from one list, so the two cannot drift apart.
 */
#pragma once
// Environment particle effects.
#include "engine/io/EnumTraits.h"

namespace CUT {

// clang-format off
#define SV_EENVIROMENTFX_VALUES(X_)                                                                   \
    X_(NONE, 0) X_(SMOKE, 1) X_(SMOKE_DB, 2) X_(SMOKE_SNOW, 3) X_(SMOKE_FLAME, 4) X_(SMOKE_PARPLE, 5) \
    X_(SMOKE_VOLT, 6)
// clang-format on
enum class EENVIROMENTFX : int { SV_EENVIROMENTFX_VALUES(SV_ENUM_VALUE) };

}  // namespace CUT

// NONE is 0, so a value-initialised EENVIROMENTFX is NONE.
template <>
struct EnumTraits<CUT::EENVIROMENTFX> {
    static std::span<const EnumEntry<CUT::EENVIROMENTFX>> Entries() {
        using E = CUT::EENVIROMENTFX;
        static constexpr EnumEntry<E> kEntries[] = {SV_EENVIROMENTFX_VALUES(SV_ENUM_ENTRY)};
        // The array is static, so the span outlives the call.
        return kEntries;
    }
};
