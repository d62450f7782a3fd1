#pragma once
// Role of a catalogue entry. On an owned item only OTH1 means something: it lies in the gear box.
#include <cstdint>
#include <span>

#include "engine/io/EnumTraits.h"

namespace ITEM {
enum class EROLL : std::int32_t {
    BALANCE = 0,
    ATCKER = 1,
    PSYKICK = 2,
    DEFENDER = 3,
    TECNICK = 4,
    SPEED = 5,
    OTH1 = 6,
    OTH2 = 7,
    OTH3 = 8,
};
}  // namespace ITEM

template <>
struct EnumTraits<ITEM::EROLL> {
    static std::span<const EnumEntry<ITEM::EROLL>> Entries() {
        static constexpr EnumEntry<ITEM::EROLL> entries[] = {
            {ITEM::EROLL::BALANCE, "BALANCE"},
            {ITEM::EROLL::ATCKER, "ATCKER"},
            {ITEM::EROLL::PSYKICK, "PSYKICK"},
            {ITEM::EROLL::DEFENDER, "DEFENDER"},
            {ITEM::EROLL::TECNICK, "TECNICK"},
            {ITEM::EROLL::SPEED, "SPEED"},
            {ITEM::EROLL::OTH1, "OTH1"},
            {ITEM::EROLL::OTH2, "OTH2"},
            {ITEM::EROLL::OTH3, "OTH3"},
        };
        return entries;
    }
};
