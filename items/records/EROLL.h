#pragma once
// Role of a catalogue entry. On an owned item only OTH1 means something: it lies in the gear box.
#include <cstdint>
#include <span>

#include "engine/io/EnumTraits.h"

namespace ITEM {
// clang-format off
#define SV_EROLL_VALUES(X_) \
    X_(BALANCE, 0)          \
    X_(ATCKER, 1)           \
    X_(PSYKICK, 2)          \
    X_(DEFENDER, 3)         \
    X_(TECNICK, 4)          \
    X_(SPEED, 5)            \
    X_(OTH1, 6)             \
    X_(OTH2, 7)             \
    X_(OTH3, 8)
// clang-format on
enum class EROLL : std::int32_t { SV_EROLL_VALUES(SV_ENUM_VALUE) };
}  // namespace ITEM

template <>
struct EnumTraits<ITEM::EROLL> {
    static std::span<const EnumEntry<ITEM::EROLL>> Entries() {
        using E = ITEM::EROLL;
        static constexpr EnumEntry<ITEM::EROLL> entries[] = {SV_EROLL_VALUES(SV_ENUM_ENTRY)};
        return entries;
    }
};
