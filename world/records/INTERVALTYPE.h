#pragma once
// Authored repeat kind of a town event.
#include "engine/io/EnumTraits.h"

namespace EV {

enum class INTERVALTYPE : int {
    ONETIME = 0, DAY = 1, TIME = 2, MOVE = 3, REBOOT = 4,
    NIGHTANDDAY = 5, RANDOM_N = 6, RANDOM_R = 7, RANDOM_SR = 8, RANDOM_UR = 9,
};

}  // namespace EV

template <>
struct EnumTraits<EV::INTERVALTYPE> {
    static std::span<const EnumEntry<EV::INTERVALTYPE>> Entries() {
        using E = EV::INTERVALTYPE;
        static constexpr EnumEntry<E> kEntries[] = {
            {E::ONETIME, "ONETIME"}, {E::DAY, "DAY"}, {E::TIME, "TIME"},
            {E::MOVE, "MOVE"}, {E::REBOOT, "REBOOT"}, {E::NIGHTANDDAY, "NIGHTANDDAY"},
            {E::RANDOM_N, "RANDOM_N"}, {E::RANDOM_R, "RANDOM_R"}, {E::RANDOM_SR, "RANDOM_SR"},
            {E::RANDOM_UR, "RANDOM_UR"},
        };
        return kEntries;
    }
};
