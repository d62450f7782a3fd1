#pragma once
// Shot types of the chase (BikeShotManager::ESHOTTYPE); the enemy sheet's volleys name them.
#include <cstdint>
#include <span>

#include "engine/io/EnumTraits.h"

// clang-format off
#define SV_ESHOTTYPE_VALUES(X_)                                                                        \
    X_(HANDGUN, 0) X_(SHOTGUN, 1) X_(MACHINGUN, 2) X_(LAUNCHER, 3) X_(BEAMGUN, 4) X_(PSYKICK_FLAME, 5) \
    X_(PSYKICK_BLAZE, 6) X_(PSYKICK_IRAPTION, 7) X_(SLASH, 8) X_(E_BEAM, 9) X_(E_PSYFLAME, 10)         \
    X_(E_VOLCAN, 11)
// clang-format on
enum class ESHOTTYPE : std::int32_t { SV_ESHOTTYPE_VALUES(SV_ENUM_VALUE) };

template <>
struct EnumTraits<ESHOTTYPE> {
    static std::span<const EnumEntry<ESHOTTYPE>> Entries() {
        using E = ESHOTTYPE;
        static constexpr EnumEntry<E> k[] = {SV_ESHOTTYPE_VALUES(SV_ENUM_ENTRY)};
        return k;
    }
};
