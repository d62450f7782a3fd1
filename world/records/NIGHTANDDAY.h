#pragma once
// Authored time of day of a town event.
#include "engine/io/EnumTraits.h"

namespace EV {

enum class NIGHTANDDAY : int {
    EVERYTIME = 0, EMORNING = 1, MORNING = 2, NOON = 3, EVENING = 4, NIGHT = 5, MNIGHT = 6,
};

}  // namespace EV

template <>
struct EnumTraits<EV::NIGHTANDDAY> {
    static std::span<const EnumEntry<EV::NIGHTANDDAY>> Entries() {
        using E = EV::NIGHTANDDAY;
        static constexpr EnumEntry<E> kEntries[] = {
            {E::EVERYTIME, "EVERYTIME"}, {E::EMORNING, "EMORNING"}, {E::MORNING, "MORNING"},
            {E::NOON, "NOON"}, {E::EVENING, "EVENING"}, {E::NIGHT, "NIGHT"},
            {E::MNIGHT, "MNIGHT"},
        };
        return kEntries;
    }
};
