#pragma once
// Arrow of an authored district move record.
#include "engine/io/EnumTraits.h"

namespace EV {

enum class MOVEARROW : int {
    UP = 0, LEFT = 1, RIGHT = 2, DOWN = 3,
};

}  // namespace EV

template <>
struct EnumTraits<EV::MOVEARROW> {
    static std::span<const EnumEntry<EV::MOVEARROW>> Entries() {
        using E = EV::MOVEARROW;
        static constexpr EnumEntry<E> kEntries[] = {
            {E::UP, "UP"}, {E::LEFT, "LEFT"}, {E::RIGHT, "RIGHT"},
            {E::DOWN, "DOWN"},
        };
        return kEntries;
    }
};
