#pragma once
// Shot types of the chase (BikeShotManager::ESHOTTYPE); the enemy sheet's volleys name them.
#include <cstdint>
#include <span>

#include "engine/io/EnumTraits.h"

enum class ESHOTTYPE : std::int32_t {
    HANDGUN = 0, SHOTGUN = 1, MACHINGUN = 2, LAUNCHER = 3, BEAMGUN = 4, PSYKICK_FLAME = 5,
    PSYKICK_BLAZE = 6, PSYKICK_IRAPTION = 7, SLASH = 8, E_BEAM = 9, E_PSYFLAME = 10, E_VOLCAN = 11,
};

template <>
struct EnumTraits<ESHOTTYPE> {
    static std::span<const EnumEntry<ESHOTTYPE>> Entries() {
        using E = ESHOTTYPE;
        static constexpr EnumEntry<E> k[] = {
            {E::HANDGUN, "HANDGUN"}, {E::SHOTGUN, "SHOTGUN"}, {E::MACHINGUN, "MACHINGUN"},
            {E::LAUNCHER, "LAUNCHER"}, {E::BEAMGUN, "BEAMGUN"}, {E::PSYKICK_FLAME, "PSYKICK_FLAME"},
            {E::PSYKICK_BLAZE, "PSYKICK_BLAZE"}, {E::PSYKICK_IRAPTION, "PSYKICK_IRAPTION"}, {E::SLASH, "SLASH"},
            {E::E_BEAM, "E_BEAM"}, {E::E_PSYFLAME, "E_PSYFLAME"}, {E::E_VOLCAN, "E_VOLCAN"},
        };
        return k;
    }
};
