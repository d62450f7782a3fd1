/*
 * Expands one list into both the eight compass ways and their EnumTraits entry table, so a way is
 * added or renamed in a single place.
 */
#pragma once
// Compass ways of room connections.
#include "engine/io/EnumTraits.h"

namespace DUN {

// clang-format off
#define SV_EWAY_VALUES(X_)                                       \
    X_(NORTH_WEST, 0) X_(NORTH, 1) X_(NORTH_EAST, 2) X_(WEST, 3) \
    X_(EAST, 4) X_(SOUTH_WEST, 5) X_(SOUTH, 6) X_(SOUTH_EAST, 7)
// clang-format on
enum class EWAY : int { SV_EWAY_VALUES(SV_ENUM_VALUE) };

}  // namespace DUN

template <>
struct EnumTraits<DUN::EWAY> {
    static std::span<const EnumEntry<DUN::EWAY>> Entries() {
        using E = DUN::EWAY;
        // Static, because the returned span only points at it.
        static constexpr EnumEntry<E> kEntries[] = {SV_EWAY_VALUES(SV_ENUM_ENTRY)};
        return kEntries;
    }
};
