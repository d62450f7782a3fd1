#pragma once
// Mission ids (MIS::EMISSIONID), stored by number in saves and by name in room data.
#include <cstdint>
#include <span>

#include "engine/io/EnumTraits.h"

namespace MIS {
// NO, MAIN_0, then MAIN_<chapter>_<step> = 1 + 5 * (chapter - 1) + step.
enum class EMISSIONID : std::int32_t {
    NO = 0, MAIN_0 = 1, MAIN_01_01 = 2, MAIN_01_02 = 3, MAIN_01_03 = 4, MAIN_01_04 = 5, MAIN_01_05 = 6,
    MAIN_02_01 = 7, MAIN_02_02 = 8, MAIN_02_03 = 9, MAIN_02_04 = 10, MAIN_02_05 = 11, MAIN_03_01 = 12,
    MAIN_03_02 = 13, MAIN_03_03 = 14, MAIN_03_04 = 15, MAIN_03_05 = 16, MAIN_04_01 = 17, MAIN_04_02 = 18,
    MAIN_04_03 = 19, MAIN_04_04 = 20, MAIN_04_05 = 21, MAIN_05_01 = 22, MAIN_05_02 = 23, MAIN_05_03 = 24,
    MAIN_05_04 = 25, MAIN_05_05 = 26, MAIN_06_01 = 27, MAIN_06_02 = 28, MAIN_06_03 = 29, MAIN_06_04 = 30,
    MAIN_06_05 = 31,
};
}  // namespace MIS

template <>
struct EnumTraits<MIS::EMISSIONID> {
    static std::span<const EnumEntry<MIS::EMISSIONID>> Entries() {
        using E = MIS::EMISSIONID;
        static constexpr EnumEntry<E> k[] = {
            {E::NO, "NO"}, {E::MAIN_0, "MAIN_0"}, {E::MAIN_01_01, "MAIN_01_01"}, {E::MAIN_01_02, "MAIN_01_02"},
            {E::MAIN_01_03, "MAIN_01_03"}, {E::MAIN_01_04, "MAIN_01_04"}, {E::MAIN_01_05, "MAIN_01_05"},
            {E::MAIN_02_01, "MAIN_02_01"}, {E::MAIN_02_02, "MAIN_02_02"}, {E::MAIN_02_03, "MAIN_02_03"},
            {E::MAIN_02_04, "MAIN_02_04"}, {E::MAIN_02_05, "MAIN_02_05"}, {E::MAIN_03_01, "MAIN_03_01"},
            {E::MAIN_03_02, "MAIN_03_02"}, {E::MAIN_03_03, "MAIN_03_03"}, {E::MAIN_03_04, "MAIN_03_04"},
            {E::MAIN_03_05, "MAIN_03_05"}, {E::MAIN_04_01, "MAIN_04_01"}, {E::MAIN_04_02, "MAIN_04_02"},
            {E::MAIN_04_03, "MAIN_04_03"}, {E::MAIN_04_04, "MAIN_04_04"}, {E::MAIN_04_05, "MAIN_04_05"},
            {E::MAIN_05_01, "MAIN_05_01"}, {E::MAIN_05_02, "MAIN_05_02"}, {E::MAIN_05_03, "MAIN_05_03"},
            {E::MAIN_05_04, "MAIN_05_04"}, {E::MAIN_05_05, "MAIN_05_05"}, {E::MAIN_06_01, "MAIN_06_01"},
            {E::MAIN_06_02, "MAIN_06_02"}, {E::MAIN_06_03, "MAIN_06_03"}, {E::MAIN_06_04, "MAIN_06_04"},
            {E::MAIN_06_05, "MAIN_06_05"},
        };
        return k;
    }
};
