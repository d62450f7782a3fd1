#pragma once
// Force kinds: a forced town event is run by the game, never listed on the map.
#include "engine/io/EnumTraits.h"

namespace EV {

enum class EFORCEEVENT : int {
    NO = 0, OPENING = 1, ENDING = 2, D1 = 3, D2 = 4, D3 = 5, D4 = 6,
};

}  // namespace EV

template <>
struct EnumTraits<EV::EFORCEEVENT> {
    static std::span<const EnumEntry<EV::EFORCEEVENT>> Entries() {
        using E = EV::EFORCEEVENT;
        static constexpr EnumEntry<E> kEntries[] = {
            {E::NO, "NO"}, {E::OPENING, "OPENING"}, {E::ENDING, "ENDING"},
            {E::D1, "D1"}, {E::D2, "D2"}, {E::D3, "D3"},
            {E::D4, "D4"},
        };
        return kEntries;
    }
};
