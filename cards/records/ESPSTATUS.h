#pragma once
// The stat class that drives a card kind, or one of the "other" classes (OTD: bad-status cards).
// Owned by SPManager (aliased there); kept apart so records can include it alone.
#include <cstdint>
#include <span>

#include "engine/io/EnumTraits.h"

enum class ESPSTATUS : std::int32_t {
    ATK = 0,
    DEF = 1,
    PSY = 2,
    TEC = 3,
    SPD = 4,
    OTD = 5,
    OTBu = 6,
    OTDd = 7,
    OTIt = 8,
};

template <>
struct EnumTraits<ESPSTATUS> {
    static std::span<const EnumEntry<ESPSTATUS>> Entries() {
        static constexpr EnumEntry<ESPSTATUS> entries[] = {
            {ESPSTATUS::ATK, "ATK"},
            {ESPSTATUS::DEF, "DEF"},
            {ESPSTATUS::PSY, "PSY"},
            {ESPSTATUS::TEC, "TEC"},
            {ESPSTATUS::SPD, "SPD"},
            {ESPSTATUS::OTD, "OTD"},
            {ESPSTATUS::OTBu, "OTBu"},
            {ESPSTATUS::OTDd, "OTDd"},
            {ESPSTATUS::OTIt, "OTIt"},
        };
        return entries;
    }
};
