#pragma once
// The stat class that drives a card kind, or one of the "other" classes (OTD: bad-status cards).
// Owned by SPManager (aliased there); kept apart so records can include it alone.
#include <cstdint>
#include <span>

#include "engine/io/EnumTraits.h"

// clang-format off
#define SV_ESPSTATUS_VALUES(X_) \
    X_(ATK, 0)                  \
    X_(DEF, 1)                  \
    X_(PSY, 2)                  \
    X_(TEC, 3)                  \
    X_(SPD, 4)                  \
    X_(OTD, 5)                  \
    X_(OTBu, 6)                 \
    X_(OTDd, 7)                 \
    X_(OTIt, 8)
// clang-format on
enum class ESPSTATUS : std::int32_t { SV_ESPSTATUS_VALUES(SV_ENUM_VALUE) };

template <>
struct EnumTraits<ESPSTATUS> {
    static std::span<const EnumEntry<ESPSTATUS>> Entries() {
        using E = ESPSTATUS;
        static constexpr EnumEntry<ESPSTATUS> entries[] = {SV_ESPSTATUS_VALUES(SV_ENUM_ENTRY)};
        return entries;
    }
};
