#pragma once
// Mission ids (MIS::EMISSIONID), stored by number in saves and by name in room data.
#include <cstdint>
#include <span>

#include "engine/io/EnumTraits.h"

namespace MIS {
// NO, MAIN_0, then MAIN_<chapter>_<step> = 1 + 5 * (chapter - 1) + step.
// clang-format off
#define SV_EMISSIONID_VALUES(X_)                                                                    \
    X_(NO, 0) X_(MAIN_0, 1) X_(MAIN_01_01, 2) X_(MAIN_01_02, 3) X_(MAIN_01_03, 4) X_(MAIN_01_04, 5) \
    X_(MAIN_01_05, 6)                                                                               \
    X_(MAIN_02_01, 7) X_(MAIN_02_02, 8) X_(MAIN_02_03, 9) X_(MAIN_02_04, 10) X_(MAIN_02_05, 11)     \
    X_(MAIN_03_01, 12)                                                                              \
    X_(MAIN_03_02, 13) X_(MAIN_03_03, 14) X_(MAIN_03_04, 15) X_(MAIN_03_05, 16) X_(MAIN_04_01, 17)  \
    X_(MAIN_04_02, 18)                                                                              \
    X_(MAIN_04_03, 19) X_(MAIN_04_04, 20) X_(MAIN_04_05, 21) X_(MAIN_05_01, 22) X_(MAIN_05_02, 23)  \
    X_(MAIN_05_03, 24)                                                                              \
    X_(MAIN_05_04, 25) X_(MAIN_05_05, 26) X_(MAIN_06_01, 27) X_(MAIN_06_02, 28) X_(MAIN_06_03, 29)  \
    X_(MAIN_06_04, 30)                                                                              \
    X_(MAIN_06_05, 31)
// clang-format on
enum class EMISSIONID : std::int32_t { SV_EMISSIONID_VALUES(SV_ENUM_VALUE) };
}  // namespace MIS

template <>
struct EnumTraits<MIS::EMISSIONID> {
    static std::span<const EnumEntry<MIS::EMISSIONID>> Entries() {
        using E = MIS::EMISSIONID;
        static constexpr EnumEntry<E> k[] = {SV_EMISSIONID_VALUES(SV_ENUM_ENTRY)};
        return k;
    }
};
