#pragma once
// Compass ways of room connections.
#include "engine/io/EnumTraits.h"

namespace DUN {

enum class EWAY : int {
    NORTH_WEST = 0, NORTH = 1, NORTH_EAST = 2, WEST = 3,
    EAST = 4, SOUTH_WEST = 5, SOUTH = 6, SOUTH_EAST = 7,
};

}  // namespace DUN

template <>
struct EnumTraits<DUN::EWAY> {
    static std::span<const EnumEntry<DUN::EWAY>> Entries() {
        using E = DUN::EWAY;
        static constexpr EnumEntry<E> kEntries[] = {
            {E::NORTH_WEST, "NORTH_WEST"}, {E::NORTH, "NORTH"}, {E::NORTH_EAST, "NORTH_EAST"},
            {E::WEST, "WEST"}, {E::EAST, "EAST"}, {E::SOUTH_WEST, "SOUTH_WEST"},
            {E::SOUTH, "SOUTH"}, {E::SOUTH_EAST, "SOUTH_EAST"},
        };
        return kEntries;
    }
};
