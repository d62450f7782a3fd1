#pragma once
// A deck entry's target override; cards apply SELF, RANGE and WISE.
#include <cstdint>
#include <span>

#include "engine/io/EnumTraits.h"

enum class ETARGETTYPE : std::int32_t {
    NO = 0,
    SELF = 1,
    RANGE = 2,
    WISE = 3,
    DEATH = 4,
    RANDOM = 5,
};

template <>
struct EnumTraits<ETARGETTYPE> {
    static std::span<const EnumEntry<ETARGETTYPE>> Entries() {
        static constexpr EnumEntry<ETARGETTYPE> entries[] = {
            {ETARGETTYPE::NO, "NO"},
            {ETARGETTYPE::SELF, "SELF"},
            {ETARGETTYPE::RANGE, "RANGE"},
            {ETARGETTYPE::WISE, "WISE"},
            {ETARGETTYPE::DEATH, "DEATH"},
            {ETARGETTYPE::RANDOM, "RANDOM"},
        };
        return entries;
    }
};
